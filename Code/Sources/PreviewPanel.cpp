#include "Sources/PreviewPanel.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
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
void BeginHandleMove(TimelineBar* bar, int (TimelineBar::*width)() const,
                     void (TimelineBar::*setWidth)(int)) {
    QCoreApplication::processEvents();
    bar->setFixedWidth(Timeline::PanelWidth);
    if (bar->Splitter2Left() - bar->Splitter1Left() < 20) (bar->*setWidth)((bar->*width)() - 1);
}

// A click on a side image narrows it by the click's step, which moves the
// handle next to it toward the click; false when the click moves nothing.
bool NarrowByNudge(TimelineBar* bar, int (TimelineBar::*width)() const, void (TimelineBar::*setWidth)(int),
                   int step) {
    if (step == 0 || !Timeline::CanNudge((bar->*width)(), step, bar->Sides())) return false;
    (bar->*setWidth)((bar->*width)() - step);
    return true;
}

}  // namespace

TPreviewPanel::TPreviewPanel(QWidget* parent) : QWidget(parent) {
    FilterGraph = new PreviewPlayer(this);
    FilterGraph->setObjectName("FilterGraph");
    DSVideoWindowEx1 = new PreviewVideoWindow(FilterGraph, this);
    panLogo = DSVideoWindowEx1->panLogo;
    dstrckbrMainform = new PreviewTrackBar(FilterGraph, this);
    pbPlayState = new QProgressBar(this);
    pbPlayState->setObjectName("pbPlayState");
    pbPlayState->setTextVisible(false);
    pbPlayState->hide();

    // The panel's controls, placed from its top left corner.
    setFixedSize(263, 206);
    DSVideoWindowEx1->move(2, 0);
    Panel1 = new TimelineBar(this);
    Panel1->move(0, 162);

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

    connect(btnPlay, &QAbstractButton::clicked, this, &TPreviewPanel::PlayClicked);
    ConnectCommand(btnPause, &QAbstractButton::clicked, this, &TPreviewPanel::btnPauseClick);
    ConnectCommand(btnStop, &QAbstractButton::clicked, this, &TPreviewPanel::btnStopClick);
    ConnectCommand(dstrckbrMainform, &PreviewTrackBar::Tick, this, &TPreviewPanel::dstrckbrMainformTimer);
    ConnectCommand(Panel1->Splitter1, &TimelineHandle::Moved, this, &TPreviewPanel::SetStartTimeAndPlay);
    ConnectCommand(Panel1->Splitter2, &TimelineHandle::Moved, this, &TPreviewPanel::Splitter2Moved);
    ConnectCommand(Panel1->Panel2, &TimelineImage::Pressed, this, &TPreviewPanel::Panel2MouseDown);
    ConnectCommand(Panel1->Panel3, &TimelineImage::Pressed, this, &TPreviewPanel::Panel3MouseDown);
    ConnectCommand(Panel1->Panel4, &TimelineImage::Pressed, this, &TPreviewPanel::Panel4MouseDown);
    ConnectCommand(Panel1->tmrPaintSP, &QTimer::timeout, this, &TPreviewPanel::tmrPaintSPTimer);
}

void TPreviewPanel::RunOrPause(bool run) {
    if (!FilterGraph->Active()) return;
    try {
        if (run)
            FilterGraph->Run();
        else
            FilterGraph->Pause();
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
    if (!FilterGraph->Active()) return;
    try {
        FilterGraph->Stop();
        FilterGraph->SetActive(false);
        FilterGraph->Clear();
        loadedFile.clear();
        endMarkerClock.clear();
        pnlCurTime->setText(Text::FormatClock(0));
        isPlaying = false;
        panLogo->show();
        dstrckbrMainform->setValue(0);
        pbPlayState->setValue(0);
    } catch (const EPlatformError&) {
        panLogo->show();
        pbPlayState->setValue(0);
    }
}

// The preview shows the cut: it starts at the row's Start Time, however that
// time was set (handle, nudge or typing).
void TPreviewPanel::LoadAndPlaySource(const TSelectedSource& row) {
    try {
        FilterGraph->SetActive(false);
        FilterGraph->Clear();
        FilterGraph->SetActive(true);
        if (FilterGraph->RenderFile(row.Path) != 0) {
            FilterGraph->Clear();
            loadedFile.clear();
            AppFunc->WriteLog("Playing Video error.");
            TCommonLib::ShowMessageBox(tr("This file cannot be played in the preview:\n\n%1").arg(row.Path), 1);
            return;
        }
        loadedFile = row.Path;
        endMarkerClock = Timeline::EndMarkerClock(row.EndSeconds, row.DurationSeconds);
        try {
            PauseSource();
            PlaySource();
            QThread::msleep(10);
            QCoreApplication::processEvents();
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
    if (!FilterGraph->HasFile()) return;
    FilterGraph->SetPositionMs(milliseconds);
}

void TPreviewPanel::SeekIfReady(qint64 seconds) {
    if (!timelineReady || !FilterGraph->Active()) return;
    try {
        SeekPreview(seconds * 1000);
    } catch (const EPlatformError&) {
        // The cells are written; a preview that cannot follow is no error.
    }
}

QList<QWidget*> TPreviewPanel::TabStops() const {
    return {btnPlay, btnPause, btnStop, Panel1->Splitter1, Panel1->Splitter2};
}

void TPreviewPanel::ShutdownPlayer() {
    FilterGraph->SetActive(false);
    FilterGraph->Shutdown();
}

void TPreviewPanel::KeepTimelineWidth() {
    Panel1->setFixedWidth(Timeline::PanelWidth);
}

void TPreviewPanel::PlaceHandles(int64_t start, int64_t end, int64_t duration) {
    if (duration < 1) return;  // every listed file lasts a second or more
    timelineDuration = static_cast<int32_t>(duration);
    timelineReady = false;
    Panel1->SetDuration(duration);
    const Timeline::SideWidths placed = Timeline::PlacedSideWidths(start, end, duration, Panel1->Sides());
    if (placed.left != Panel1->Panel2Width()) Panel1->SetPanel2Width(placed.left);
    if (placed.right != Panel1->Panel3Width()) Panel1->SetPanel3Width(placed.right);
    Panel1->HoldRowSeconds(start, end);
    timelineReady = true;
}

void TPreviewPanel::ResetTimelineSides() {
    Panel1->SetPanel2Width(Timeline::EmptyListSide);
    Panel1->SetPanel3Width(Timeline::EmptyListSide);
}

void TPreviewPanel::FollowSelectedRows(const TSelectedSources& rows) {
    KeepTimelineWidth();
    for (const TSelectedSource& row : rows) {
        // The file playing in the preview keeps playing and keeps the timeline.
        if (row.Path == loadedFile) continue;
        StopSource();
        PlaceHandles(row.StartSeconds, row.EndSeconds, row.DurationSeconds);
    }
}

void TPreviewPanel::FollowRemovedRows(bool listEmpty, const TSelectedSources& selected) {
    if (listEmpty) ResetTimelineSides();
    StopSource();
    FollowSelectedRows(selected);
}

void TPreviewPanel::FollowEndTime(const TSelectedSource& row) {
    if (row.Path == loadedFile)
        endMarkerClock = Timeline::EndMarkerClock(row.EndSeconds, row.DurationSeconds);
}

void TPreviewPanel::btnPlayClick(const TSelectedSources& selected) {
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
    pbPlayState->setRange(dstrckbrMainform->minimum(), dstrckbrMainform->maximum());
    pbPlayState->setValue(dstrckbrMainform->value());
    pnlCurTime->setText(Text::FormatClock(FilterGraph->PositionMs() / 1000));
    if (pnlCurTime->text() == endMarkerClock) {
        SeekPreview(0);
        PauseSource();
    }
    if (position >= stop) {
        SeekPreview(0);
        StopSource();
    }
}

void TPreviewPanel::SetStartTimeAndPlay() {
    BeginHandleMove(Panel1, &TimelineBar::Panel2Width, &TimelineBar::SetPanel2Width);
    const int64_t secs = Panel1->StartSeconds();
    HandleStartSeconds = static_cast<int32_t>(secs);
    Q_EMIT StartHandleMoved(secs);
}

void TPreviewPanel::Splitter2Moved() {
    BeginHandleMove(Panel1, &TimelineBar::Panel3Width, &TimelineBar::SetPanel3Width);
    const int64_t secs = Panel1->EndSeconds();
    Q_EMIT EndHandleMoved(secs);
    Panel1->Splitter2->update();
}

void TPreviewPanel::Panel2MouseDown(Qt::MouseButton button, Qt::MouseButtons held, Qt::KeyboardModifiers keys,
                                    bool doubleClick) {
    if (NarrowByNudge(Panel1, &TimelineBar::Panel2Width, &TimelineBar::SetPanel2Width,
                      Timeline::NudgeStep(button, held, keys, doubleClick)))
        SetStartTimeAndPlay();
}

void TPreviewPanel::Panel3MouseDown(Qt::MouseButton button, Qt::MouseButtons held, Qt::KeyboardModifiers keys,
                                    bool doubleClick) {
    if (NarrowByNudge(Panel1, &TimelineBar::Panel3Width, &TimelineBar::SetPanel3Width,
                      Timeline::NudgeStep(button, held, keys, doubleClick)))
        Splitter2Moved();
}

// A click on the kept part moves nothing.
void TPreviewPanel::Panel4MouseDown() {}

void TPreviewPanel::tmrPaintSPTimer() {
    Panel1->DrawHandles();
}
