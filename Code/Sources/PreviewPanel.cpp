#include "Sources/PreviewPanel.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include "Common/Controls.h"
#include "Common/ErrorBox.h"
#include "Common/PlatformErrors.h"
#include "Common/UnitCommonLib.h"
#include "Common/UnitCustomProc.h"
#include "Common/UtilityObjects.h"
#include "Platform/PreviewPlayer.h"
#include "Sources/PreviewArea.h"
#include "Sources/TimelineBar.h"
#include "Sources/TimelineMath.h"

namespace {

enum class PlayerSign { Play, Pause, Stop };

QIcon PlayerIcon(PlayerSign sign) {
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour(109, 177, 42);
    switch (sign) {
        case PlayerSign::Play: {
            QPainterPath play;
            play.moveTo(4, 2);
            play.lineTo(14, 8);
            play.lineTo(4, 14);
            play.closeSubpath();
            painter.fillPath(play, colour);
            break;
        }
        case PlayerSign::Pause:
            painter.fillRect(QRectF(3, 2, 4, 12), colour);
            painter.fillRect(QRectF(9, 2, 4, 12), colour);
            break;
        case PlayerSign::Stop:
            painter.fillRect(QRectF(3, 3, 10, 10), colour);
            break;
    }
    return QIcon(picture);
}

QAbstractButton* PlayerButton(QWidget* parent, const QString& objectName, const QString& accessibleName,
                              const QString& hint, PlayerSign sign) {
    auto* button = CommandButton<QToolButton>(parent, objectName, QString(), accessibleName, hint);
    button->setFixedSize(20, 20);
    button->setIcon(PlayerIcon(sign));
    return button;
}

QString ClockText(int64_t seconds) {
    const auto h = static_cast<int>(seconds / 3600);
    const auto m = static_cast<int>((seconds % 3600) / 60);
    const auto s = static_cast<int>((seconds % 3600) % 60);
    return QString::asprintf("%2.2d:%2.2d:%2.2d", h, m, s);
}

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

    pnlCurTime = CaptionLabel(this, "pnlCurTime", "00:00:00");
    pnlCurTime->setAccessibleName("Playing position");
    pnlCurTime->setFixedSize(72, 17);
    pnlCurTime->setAlignment(Qt::AlignCenter);
    pnlCurTime->setStyleSheet("background: black; color: white;");
    QFont clockFont = pnlCurTime->font();
    clockFont.setPixelSize(14);
    pnlCurTime->setFont(clockFont);

    Panel1 = new TimelineBar(this);

    btnPlay = PlayerButton(this, "btnPlay", "Play", "Ctrl + P", PlayerSign::Play);
    btnPause = PlayerButton(this, "btnPause", "Pause", "Ctrl + U", PlayerSign::Pause);
    btnStop = PlayerButton(this, "btnStop", "Stop", "Ctrl + T", PlayerSign::Stop);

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

    auto* player = new QHBoxLayout;
    player->setSpacing(4);
    player->addWidget(btnPlay);
    player->addWidget(btnPause);
    player->addWidget(btnStop);
    player->addStretch(1);
    player->addWidget(pnlCurTime);
    auto* preview = new QVBoxLayout(this);
    preview->setContentsMargins(0, 0, 0, 0);
    preview->setSpacing(4);
    preview->addWidget(DSVideoWindowEx1);
    preview->addWidget(Panel1);
    preview->addLayout(player);
    preview->addStretch(1);
}

void TPreviewPanel::RunOrPause(bool run) {
    if (!FilterGraph->Active()) return;
    try {
        if (run)
            FilterGraph->Run();
        else
            FilterGraph->Pause();
        CustomProc->IsPlaying = run;
        panLogo->hide();
    } catch (const EPlatformError&) {
        panLogo->show();
    }
}

void TPreviewPanel::StopPlayback() {
    if (!FilterGraph->Active()) return;
    try {
        FilterGraph->Stop();
        FilterGraph->SetActive(false);
        FilterGraph->Clear();
        CommonLib->LoadedFile.clear();
        pnlCurTime->setText(ClockText(0));
        CustomProc->IsPlaying = false;
        panLogo->show();
        dstrckbrMainform->setValue(0);
        pbPlayState->setValue(0);
    } catch (const EPlatformError&) {
        panLogo->show();
        pbPlayState->setValue(0);
    }
}

void TPreviewPanel::LoadAndPlay(const QString& path, int64_t startSeconds) {
    try {
        FilterGraph->SetActive(false);
        FilterGraph->Clear();
        FilterGraph->SetActive(true);
        if (FilterGraph->RenderFile(path) != 0) {
            FilterGraph->Clear();
            CommonLib->LoadedFile.clear();
            AppFunc->WriteLog("Playing Video error.");
            CommonLib->ShowMessageBox("This file cannot be played in the preview:\n\n" + path, 1);
            return;
        }
        CommonLib->LoadedFile = path;
        try {
            CustomProc->PauseSource();
            CustomProc->PlaySource();
            QThread::msleep(10);
            QCoreApplication::processEvents();
            CommonLib->SeekPreview(FilterGraph, startSeconds * 1000);
            CustomProc->IsPlaying = true;
            panLogo->hide();
        } catch (const std::exception&) {
            panLogo->show();
        }
    } catch (const std::exception&) {
        // A player that fails midway leaves the logo up; the file stays listed.
    }
}

void TPreviewPanel::SeekIfReady(int64_t seconds) {
    if (!CustomProc->TimelineReady || !FilterGraph->Active()) return;
    try {
        CommonLib->SeekPreview(FilterGraph, seconds * 1000);
    } catch (const EPlatformError&) {
        // The cells are written; a preview that cannot follow is no error.
    }
}

void TPreviewPanel::ShutdownPlayer() {
    FilterGraph->SetActive(false);
    FilterGraph->Shutdown();
}

void TPreviewPanel::KeepTimelineWidth() {
    Panel1->setFixedWidth(Timeline::PanelWidth);
}

void TPreviewPanel::PlaceHandles(int64_t start, int64_t end, int64_t duration) {
    const Timeline::SideWidths placed = Timeline::PlacedSideWidths(start, end, duration, Panel1->Sides());
    if (placed.left != Panel1->Panel2Width()) Panel1->SetPanel2Width(placed.left);
    if (placed.right != Panel1->Panel3Width()) Panel1->SetPanel3Width(placed.right);
}

void TPreviewPanel::ResetTimelineSides() {
    Panel1->SetPanel2Width(Timeline::EmptyListSide);
    Panel1->SetPanel3Width(Timeline::EmptyListSide);
}

void TPreviewPanel::btnPauseClick() {
    if (!CommonLib->LoadedFile.isEmpty() && CustomProc->IsPlaying) CustomProc->PauseSource();
}

void TPreviewPanel::btnStopClick() {
    CustomProc->StopSource();
}

void TPreviewPanel::dstrckbrMainformTimer(quint32 position, quint32 stop) {
    pbPlayState->setRange(dstrckbrMainform->minimum(), dstrckbrMainform->maximum());
    pbPlayState->setValue(dstrckbrMainform->value());
    pnlCurTime->setText(ClockText(FilterGraph->PositionMs() / 1000));
    if (pnlCurTime->text() == CustomProc->EndMarkerClock) {
        CommonLib->SeekPreview(FilterGraph, 0);
        CustomProc->PauseSource();
    }
    if (position >= stop) {
        CommonLib->SeekPreview(FilterGraph, 0);
        CustomProc->StopSource();
    }
}

void TPreviewPanel::SetStartTimeAndPlay() {
    BeginHandleMove(Panel1, &TimelineBar::Panel2Width, &TimelineBar::SetPanel2Width);
    const int64_t secs = Timeline::PercentOfDuration(Timeline::StartPercent(Panel1->Splitter1Left()),
                                                     CustomProc->TimelineDuration);
    HandleStartSeconds = static_cast<int32_t>(secs);
    Q_EMIT StartHandleMoved(secs);
}

void TPreviewPanel::Splitter2Moved() {
    BeginHandleMove(Panel1, &TimelineBar::Panel3Width, &TimelineBar::SetPanel3Width);
    const int64_t secs = Timeline::PercentOfDuration(Timeline::EndPercent(Panel1->Splitter2Left()),
                                                     CustomProc->TimelineDuration);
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
