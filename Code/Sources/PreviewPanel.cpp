/*
 * A 263 × 206 panel that owns the player, the video window, a hidden track bar, the trim timeline,
 * Play, Pause and Stop buttons and a clock. The owner feeds it selected rows: FollowSelectedRows
 * places the timeline handles, and a Play click loads a row and seeks to its start. Each track bar
 * tick updates the clock, and pauses at the end marker or stops at the stop position. Dragging or
 * nudging a handle reports seconds through StartHandleMoved and EndHandleMoved. These paths share
 * loadedFile, isPlaying, endMarkerClock and timelineReady.
 */
#include "Sources/PreviewPanel.h"

#include <QCoreApplication>
#include <QLabel>
#include <QThread>
#include <QTimer>

#include "Common/Controls.h"
#include "Common/PlatformErrors.h"
#include "Common/UnitCommonLib.h"
#include "Common/UtilityObjects.h"
#include "Platform/ArtPictures.h"
#include "Platform/ErrorBox.h"
#include "Platform/PictureButton.h"
#include "Platform/PreviewPlayer.h"
#include "Sources/PreviewArea.h"
#include "Sources/TimelineBar.h"
#include "Sources/TimelineMath.h"

namespace {

// Both handle moves start alike: pending events run, the bar keeps its
// width, and a handle pushed against the other one gives way by a pixel.
void BeginHandleMove(TTimelineBar* bar, int (TTimelineBar::*width)() const,
                     void (TTimelineBar::*setWidth)(int)) {
    // Pending events run first, so the handle's last move is applied before the gap between the
    // handles is measured.
    QCoreApplication::processEvents();
    bar->setFixedWidth(Timeline::PanelWidth);
    // Example: handle lefts of 100 and 115 are 15 apart, under 20, so the moved handle's side
    // shrinks by one pixel.
    if (bar->EndHandleLeft() - bar->StartHandleLeft() < 20) (bar->*setWidth)((bar->*width)() - 1);
}

// A click on a side image narrows it by the click's step, which moves the
// handle next to it toward the click; false when the click moves nothing.
bool NarrowByNudge(TTimelineBar* bar, int (TTimelineBar::*width)() const, void (TTimelineBar::*setWidth)(int),
                   int step) {
    // A zero step, or one that CanNudge refuses for this width and these sides, changes nothing
    // and reports no move.
    if (step == 0 || !Timeline::CanNudge((bar->*width)(), step, bar->Sides())) return false;
    (bar->*setWidth)((bar->*width)() - step);
    return true;
}

}  // namespace

TPreviewPanel::TPreviewPanel(QWidget* parent) : QWidget(parent) {
    // The player is made first because the video window and the track bar both take it.
    Player = new PreviewPlayer(this);
    Player->setObjectName("Player");
    VideoWindow = new TPreviewVideoWindow(Player, this);
    panLogo = VideoWindow->panLogo;
    dstrckbrMainform = new TPreviewTrackBar(Player, this);

    // The panel's controls, placed from its top left corner.
    setFixedSize(263, 206);
    VideoWindow->move(2, 0);
    pnlTimeline = new TTimelineBar(this);
    // The timeline sits just below the 155-pixel video; the buttons and clock sit below it at 186.
    pnlTimeline->move(0, 162);

    btnPlay = PictureCommand(this, "btnPlay", "PlayerPlay", tr("Play"), {1, 186, 20, 20}, "Ctrl + P");
    btnPause = PictureCommand(this, "btnPause", "PlayerPause", tr("Pause"), {25, 186, 20, 20}, "Ctrl + U");
    btnStop = PictureCommand(this, "btnStop", "PlayerStop", tr("Stop"), {49, 186, 20, 20}, "Ctrl + T");

    auto* imgPlay = new QLabel(this);
    imgPlay->setObjectName("imgPlay");
    imgPlay->setGeometry(183, 186, 80, 20);
    imgPlay->setPixmap(ArtPixmap("ClockBackground", imgPlay->size()));
    pnlCurTime = CaptionLabel(this, "pnlCurTime", "00:00:00");
    // The clock's name is its time, so that a screen reader hears it change
    // while a file plays; what it is goes in its description.
    pnlCurTime->setAccessibleDescription(tr("Playing position"));
    pnlCurTime->setGeometry(187, 188, 72, 17);
    pnlCurTime->setAlignment(Qt::AlignCenter);
    SetLettering(pnlCurTime, 14, Qt::white);
    pnlCurTime->setAutoFillBackground(true);
    QPalette clock = pnlCurTime->palette();
    clock.setColor(QPalette::Window, Qt::black);
    pnlCurTime->setPalette(clock);

    // Play goes to PlayClicked rather than btnPlayClick, because btnPlayClick needs the selected
    // rows as its argument.
    connect(btnPlay, &QAbstractButton::clicked, this, &TPreviewPanel::PlayClicked);
    ConnectCommand(btnPause, &QAbstractButton::clicked, this, &TPreviewPanel::btnPauseClick);
    ConnectCommand(btnStop, &QAbstractButton::clicked, this, &TPreviewPanel::btnStopClick);
    ConnectCommand(dstrckbrMainform, &TPreviewTrackBar::Tick, this, &TPreviewPanel::dstrckbrMainformTimer);
    ConnectCommand(pnlTimeline->hdlStart, &TTimelineHandle::Moved, this, &TPreviewPanel::SetStartTimeAndPlay);
    ConnectCommand(pnlTimeline->hdlEnd, &TTimelineHandle::Moved, this, &TPreviewPanel::hdlEndMoved);
    ConnectCommand(pnlTimeline->imgBeforeStart, &TTimelineImage::Pressed, this,
                   &TPreviewPanel::imgBeforeStartMouseDown);
    ConnectCommand(pnlTimeline->imgAfterEnd, &TTimelineImage::Pressed, this,
                   &TPreviewPanel::imgAfterEndMouseDown);
    ConnectCommand(pnlTimeline->imgKept, &TTimelineImage::Pressed, this, &TPreviewPanel::imgKeptMouseDown);
    ConnectCommand(pnlTimeline->tmrPaintSP, &QTimer::timeout, this, &TPreviewPanel::tmrPaintSPTimer);
}

void TPreviewPanel::RunOrPause(bool run) {
    // Does nothing unless the player is active. A platform error leaves isPlaying as it was and
    // brings the logo back.
    if (!Player->Active()) return;
    try {
        if (run)
            Player->Run();
        else
            Player->Pause();
        isPlaying = run;
        panLogo->hide();
    } catch (const EPlatformError&) {
        panLogo->show();
    }
}

void TPreviewPanel::PlaySource() {
    RunOrPause(true);
}

void TPreviewPanel::PauseSource() {
    RunOrPause(false);
}

void TPreviewPanel::StopSource() {
    if (!Player->Active()) return;
    try {
        Player->Stop();
        // After this the player is inactive, so RunOrPause and StopSource do nothing until a file
        // is loaded again.
        Player->SetActive(false);
        Player->Clear();
        // Forgetting the file makes the next Play load the selected row anew.
        loadedFile.clear();
        endMarkerClock.clear();
        pnlCurTime->setText(Text::FormatClock(0));
        isPlaying = false;
        panLogo->show();
        dstrckbrMainform->setValue(0);
    } catch (const EPlatformError&) {
        panLogo->show();
        dstrckbrMainform->setValue(0);
    }
}

// The preview shows the cut: it starts at the row's Start Time, however that
// time was set (handle, nudge or typing).
void TPreviewPanel::LoadAndPlaySource(const TSelectedSource& row) {
    try {
        // The player is emptied and reactivated before every load, so one file never plays on from
        // another.
        Player->SetActive(false);
        Player->Clear();
        Player->SetActive(true);
        // A non-zero result means the file could not be rendered; the player is emptied and the
        // user is told.
        if (Player->RenderFile(row.Path) != 0) {
            Player->Clear();
            loadedFile.clear();
            AppFunc->WriteLog("Playing Video error.");
            TCommonLib::ShowMessageBox(tr("This file cannot be played in the preview:\n\n%1").arg(row.Path),
                                       1);
            return;
        }
        loadedFile = row.Path;
        // The clock text at which the timer pauses playback, computed from the row's end and
        // duration.
        endMarkerClock = Timeline::EndMarkerClock(row.EndSeconds, row.DurationSeconds);
        try {
            PauseSource();
            PlaySource();
            // The seek comes only after playback has started, a short wait has passed and pending
            // events have run.
            QThread::msleep(10);
            QCoreApplication::processEvents();
            // Example: a start of 90 seconds seeks to 90000 ms.
            SeekPreview(row.StartSeconds * 1000);
            isPlaying = true;
            panLogo->hide();
        } catch (const std::exception&) {
            panLogo->show();
        }
    } catch (const std::exception&) {
        // A player that fails midway leaves the logo up; the file stays listed.
    }
}

void TPreviewPanel::SeekPreview(int64_t milliseconds) {
    // Nothing loaded means nothing to seek in.
    if (!Player->HasFile()) return;
    Player->SetPositionMs(milliseconds);
}

void TPreviewPanel::SeekIfReady(qint64 seconds) {
    // Does nothing while handles are being placed or while no file is active, so handle moves on
    // an idle preview seek nothing.
    if (!timelineReady || !Player->Active()) return;
    try {
        SeekPreview(seconds * 1000);
    } catch (const EPlatformError&) {
        // The cells are written; a preview that cannot follow is no error.
    }
}

QList<QWidget*> TPreviewPanel::TabStops() const {
    // The panel's keyboard order: the three buttons first, then the start and end handles.
    return {btnPlay, btnPause, btnStop, pnlTimeline->hdlStart, pnlTimeline->hdlEnd};
}

void TPreviewPanel::ShutdownPlayer() {
    Player->SetActive(false);
    Player->Shutdown();
}

void TPreviewPanel::KeepTimelineWidth() {
    pnlTimeline->setFixedWidth(Timeline::PanelWidth);
}

void TPreviewPanel::PlaceHandles(int64_t start, int64_t end, int64_t duration) {
    if (duration < 1) return;  // every listed file lasts a second or more
    timelineDuration = static_cast<int32_t>(duration);
    // timelineReady stays false while the sides are set, so SeekIfReady does nothing until both
    // sides are placed.
    timelineReady = false;
    pnlTimeline->SetDuration(duration);
    // PlacedSideWidths turns the start and end seconds into pixel widths of the two side images
    // for this duration.
    const Timeline::TSideWidths placed =
        Timeline::PlacedSideWidths(start, end, duration, pnlTimeline->Sides());
    if (placed.left != pnlTimeline->BeforeStartWidth()) pnlTimeline->SetBeforeStartWidth(placed.left);
    if (placed.right != pnlTimeline->AfterEndWidth()) pnlTimeline->SetAfterEndWidth(placed.right);
    pnlTimeline->HoldRowSeconds(start, end);
    timelineReady = true;
}

void TPreviewPanel::ResetTimelineSides() {
    pnlTimeline->SetBeforeStartWidth(Timeline::EmptyListSide);
    pnlTimeline->SetAfterEndWidth(Timeline::EmptyListSide);
}

void TPreviewPanel::FollowSelectedRows(const TSelectedSources& rows) {
    KeepTimelineWidth();
    // Every other selected row stops the preview and places the handles, so with several rows the
    // timeline shows the last one placed.
    for (const TSelectedSource& row : rows) {
        // The file playing in the preview keeps playing and keeps the timeline.
        if (row.Path == loadedFile) continue;
        StopSource();
        PlaceHandles(row.StartSeconds, row.EndSeconds, row.DurationSeconds);
    }
}

void TPreviewPanel::FollowRemovedRows(bool listEmpty, const TSelectedSources& selected) {
    if (listEmpty) ResetTimelineSides();
    // Stopping first clears loadedFile, so even the row that was playing gets its handles placed
    // again.
    StopSource();
    FollowSelectedRows(selected);
}

void TPreviewPanel::FollowEndTime(const TSelectedSource& row) {
    // Only the playing file's end marker follows an End Time change; other rows get theirs when
    // they are loaded.
    if (row.Path == loadedFile)
        endMarkerClock = Timeline::EndMarkerClock(row.EndSeconds, row.DurationSeconds);
}

void TPreviewPanel::btnPlayClick(const TSelectedSources& selected) {
    // A loaded file is resumed if paused and never reloaded. With none loaded, each selected row
    // is loaded in turn; each load empties the player, so the last row is the one left playing.
    if (!loadedFile.isEmpty()) {
        if (!isPlaying) PlaySource();
        return;
    }
    for (const TSelectedSource& row : selected) LoadAndPlaySource(row);
}

void TPreviewPanel::btnPauseClick() {
    if (!loadedFile.isEmpty() && isPlaying) PauseSource();
}

void TPreviewPanel::btnStopClick() {
    StopSource();
}

void TPreviewPanel::dstrckbrMainformTimer(quint32 position, quint32 stop) {
    // The clock shows whole seconds: 95500 ms becomes 95 seconds.
    pnlCurTime->setText(Text::FormatClock(Player->PositionMs() / 1000));
    // Reaching the end marker's second rewinds and pauses, and the file stays loaded, so Play
    // resumes from the file's beginning.
    if (pnlCurTime->text() == endMarkerClock) {
        SeekPreview(0);
        PauseSource();
    }
    // Reaching the stop position rewinds and unloads the file, so the next Play loads the row
    // again and seeks to its start.
    if (position >= stop) {
        SeekPreview(0);
        StopSource();
    }
}

void TPreviewPanel::SetStartTimeAndPlay() {
    // The start time is read from the start side's width after BeginHandleMove may have narrowed
    // it.
    BeginHandleMove(pnlTimeline, &TTimelineBar::BeforeStartWidth, &TTimelineBar::SetBeforeStartWidth);
    const int64_t secs = pnlTimeline->StartSeconds();
    Q_EMIT StartHandleMoved(secs);
}

void TPreviewPanel::hdlEndMoved() {
    BeginHandleMove(pnlTimeline, &TTimelineBar::AfterEndWidth, &TTimelineBar::SetAfterEndWidth);
    const int64_t secs = pnlTimeline->EndSeconds();
    Q_EMIT EndHandleMoved(secs);
    // The end handle is repainted after its time is reported.
    pnlTimeline->hdlEnd->update();
}

void TPreviewPanel::imgBeforeStartMouseDown(Qt::MouseButton button, Qt::MouseButtons held,
                                            Qt::KeyboardModifiers keys, bool doubleClick) {
    // A nudge that moved the start side takes the same path as a drag of the start handle.
    if (NarrowByNudge(pnlTimeline, &TTimelineBar::BeforeStartWidth, &TTimelineBar::SetBeforeStartWidth,
                      Timeline::NudgeStep(button, held, keys, doubleClick)))
        SetStartTimeAndPlay();
}

void TPreviewPanel::imgAfterEndMouseDown(Qt::MouseButton button, Qt::MouseButtons held,
                                         Qt::KeyboardModifiers keys, bool doubleClick) {
    // The same holds for the end side and the end handle.
    if (NarrowByNudge(pnlTimeline, &TTimelineBar::AfterEndWidth, &TTimelineBar::SetAfterEndWidth,
                      Timeline::NudgeStep(button, held, keys, doubleClick)))
        hdlEndMoved();
}

// A click on the kept part moves nothing.
void TPreviewPanel::imgKeptMouseDown() {}

void TPreviewPanel::tmrPaintSPTimer() {
    // The timeline's paint timer redraws the handles on each tick.
    pnlTimeline->DrawHandles();
}
