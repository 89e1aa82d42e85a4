#pragma once
// The preview panel of the main window: the video window with its logo, the
// trim timeline under it, the Play, Pause and Stop buttons and the clock. It
// owns the player and all of these, and the preview's state: what is loaded,
// whether it plays, and what the timeline last placed. The rows it shows
// come in as values from the source list; what the handles produce goes out
// through its signals.
#include <QString>
#include <QWidget>
#include <cstdint>

#include "Sources/SelectedSource.h"

class PreviewPlayer;
class TPreviewTrackBar;
class TPreviewVideoWindow;
class QAbstractButton;
class QLabel;
class TTimelineBar;

class TPreviewPanel : public QWidget {
    Q_OBJECT

public:
    explicit TPreviewPanel(QWidget* parent = nullptr);

    // The file now loaded into the player, empty when none, and whether it
    // plays.
    const QString& LoadedFile() const { return loadedFile; }
    bool IsPlaying() const { return isPlaying; }
    // The duration of the row the timeline was last placed for, and whether
    // it has been placed at all.
    int32_t TimelineDuration() const { return timelineDuration; }
    bool TimelineReady() const { return timelineReady; }
    // The clock text at which playing pauses and rewinds: the loaded row's
    // End Time; empty for none.
    const QString& EndMarkerClock() const { return endMarkerClock; }

    // The player's commands, each as the preview shows it: the logo covers
    // the video whenever nothing plays.
    void PlaySource();
    void PauseSource();
    void StopSource();
    // Loads the row's file and plays it from the row's Start Time; a file
    // that cannot be played is reported to the user.
    void LoadAndPlaySource(const TSelectedSource& row);
    // Absolute seek; nothing when no file is loaded.
    void SeekPreview(int64_t milliseconds);
    // Seeks to the second when the timeline is placed and the player active;
    // a preview that cannot follow is no error.
    void SeekIfReady(qint64 seconds);
    // The panel's controls in the order Tab visits them.
    QList<QWidget*> TabStops() const;
    // Stops the player for good, before the program ends.
    void ShutdownPlayer();

    // The handles placed for a row's times; the duration (at least a second)
    // is what later handle moves are measured against.
    void PlaceHandles(int64_t start, int64_t end, int64_t duration);
    // The rows the list selected, in list order: the file loaded keeps
    // playing, any other stops the preview and has the timeline placed for
    // it, so the timeline ends up placed for the last of them.
    void FollowSelectedRows(const TSelectedSources& rows);
    // Rows left the list: the preview stops, the timeline shows no trim once
    // the list is empty, and follows the rows now selected.
    void FollowRemovedRows(bool listEmpty, const TSelectedSources& selected);
    // A row's End Time was written; when it is the loaded row's, the preview
    // pauses there from now on.
    void FollowEndTime(const TSelectedSource& row);

    // Play: what is loaded plays on; with nothing loaded the selected rows
    // are loaded in turn, and the last of them plays.
    void btnPlayClick(const TSelectedSources& selected);
    void btnPauseClick();
    void btnStopClick();
    void dstrckbrMainformTimer(quint32 position, quint32 stop);
    void SetStartTimeAndPlay();
    void hdlEndMoved();
    void imgBeforeStartMouseDown(Qt::MouseButton button, Qt::MouseButtons held, Qt::KeyboardModifiers keys,
                                 bool doubleClick);
    void imgAfterEndMouseDown(Qt::MouseButton button, Qt::MouseButtons held, Qt::KeyboardModifiers keys,
                              bool doubleClick);
    void imgKeptMouseDown();
    void tmrPaintSPTimer();

Q_SIGNALS:
    // Play was pressed; what to play is the source list's business.
    void PlayClicked();
    // A handle was moved or nudged to the second it now stands for.
    void StartHandleMoved(qint64 seconds);
    void EndHandleMoved(qint64 seconds);

private:
    void RunOrPause(bool run);
    void KeepTimelineWidth();
    void ResetTimelineSides();

    PreviewPlayer* Player;
    TPreviewVideoWindow* VideoWindow;
    QWidget* panLogo;
    TPreviewTrackBar* dstrckbrMainform;
    QLabel* pnlCurTime;
    TTimelineBar* pnlTimeline;
    QAbstractButton* btnPlay;
    QAbstractButton* btnPause;
    QAbstractButton* btnStop;

    QString loadedFile;
    bool isPlaying = false;
    int32_t timelineDuration = 0;
    bool timelineReady = false;
    QString endMarkerClock;
};
