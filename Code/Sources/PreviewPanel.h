#pragma once
// The preview panel of the main window: the video window with its logo, the
// trim timeline under it, the Play, Pause and Stop buttons and the clock. It
// owns the player and all of these; others reach them through its methods
// and hear from it through its signals.
#include <QWidget>
#include <cstdint>

class PreviewPlayer;
class PreviewTrackBar;
class PreviewVideoWindow;
class QAbstractButton;
class QLabel;
class QProgressBar;
class TimelineBar;

class TPreviewPanel : public QWidget {
    Q_OBJECT

public:
    explicit TPreviewPanel(QWidget* parent = nullptr);

    // The start second the start handle last produced, for any row.
    int32_t HandleStartSeconds = 0;

    // The player's commands, each as the preview shows it: the logo covers
    // the video whenever nothing plays.
    void RunOrPause(bool run);
    void StopPlayback();
    // Loads the file and plays it from `startSeconds`; a file that cannot be
    // played is reported to the user.
    void LoadAndPlay(const QString& path, int64_t startSeconds);
    // Seeks to the second when the timeline is placed and the player active;
    // a preview that cannot follow is no error.
    void SeekIfReady(int64_t seconds);
    // Stops the player for good, before the program ends.
    void ShutdownPlayer();

    // The timeline: its fixed width, the handles placed for a row's times,
    // and both side images at their empty-list width.
    void KeepTimelineWidth();
    void PlaceHandles(int64_t start, int64_t end, int64_t duration);
    void ResetTimelineSides();

    void btnPauseClick();
    void btnStopClick();
    void dstrckbrMainformTimer(quint32 position, quint32 stop);
    void SetStartTimeAndPlay();
    void Splitter2Moved();
    void Panel2MouseDown(Qt::MouseButton button, Qt::MouseButtons held, Qt::KeyboardModifiers keys,
                         bool doubleClick);
    void Panel3MouseDown(Qt::MouseButton button, Qt::MouseButtons held, Qt::KeyboardModifiers keys,
                         bool doubleClick);
    void Panel4MouseDown();
    void tmrPaintSPTimer();

Q_SIGNALS:
    // Play was pressed; what to play is the source list's business.
    void PlayClicked();
    // A handle was moved or nudged to the second it now stands for.
    void StartHandleMoved(qint64 seconds);
    void EndHandleMoved(qint64 seconds);

private:
    PreviewPlayer* FilterGraph;
    PreviewVideoWindow* DSVideoWindowEx1;
    QWidget* panLogo;
    PreviewTrackBar* dstrckbrMainform;
    QProgressBar* pbPlayState;
    QLabel* pnlCurTime;
    TimelineBar* Panel1;
    QAbstractButton* btnPlay;
    QAbstractButton* btnPause;
    QAbstractButton* btnStop;
};
