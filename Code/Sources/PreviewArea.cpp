/*
 * Builds the preview's video frame and its hidden track bar. The frame stacks an optional view
 * under a logo panel. The track bar's timer is started and stopped by the player's running signal;
 * each second it reads the position and passes it on as Tick.
 */
#include "Sources/PreviewArea.h"

#include "Platform/ArtPictures.h"
#include "Platform/PreviewPlayer.h"
#include "Platform/PreviewView.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int VideoWidth = 257;
constexpr int VideoHeight = 155;

}  // namespace

TPreviewVideoWindow::TPreviewVideoWindow(PreviewPlayer* player, QWidget* parent) : QFrame(parent) {
    setObjectName("VideoWindow");
    setAccessibleName(tr("Preview"));
    setFixedSize(VideoWidth, VideoHeight);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::black);
    setPalette(colours);

    // Without video support View stays null, and resizeEvent checks for that.
    if (PreviewPlayer::CanShowVideo()) View = new PreviewView(player, this);

    panLogo = new QWidget(this);
    panLogo->setObjectName("panLogo");
    auto* imgLOGO = new QLabel(panLogo);
    imgLOGO->setObjectName("imgLOGO");
    imgLOGO->setPixmap(ArtPixmap("Logo", size(), {tr("Add files, then press Play to preview")}));
    imgLOGO->setScaledContents(true);
    // The logo takes no clicks; it is not greyed out as a disabled control would be.
    imgLOGO->setAttribute(Qt::WA_TransparentForMouseEvents);
    imgLOGO->setAccessibleName(tr("Nothing playing"));
    auto* fill = new QVBoxLayout(panLogo);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(imgLOGO);
    // Raised so that the logo covers the view until the panel hides it.
    panLogo->raise();
}

void TPreviewVideoWindow::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    if (View) View->setGeometry(rect());
    panLogo->setGeometry(rect());
}

TPreviewTrackBar::TPreviewTrackBar(PreviewPlayer* player, QWidget* parent)
    : QSlider(Qt::Horizontal, parent), player(player) {
    setObjectName("dstrckbrMainform");
    setTickPosition(QSlider::TicksBothSides);
    // One tick mark every 100 ms of position, since the range and value are in milliseconds.
    setTickInterval(100);
    hide();
    Timer = new QTimer(this);
    Timer->setInterval(1000);
    connect(Timer, &QTimer::timeout, this, &TPreviewTrackBar::TimerTick);
    connect(player, &PreviewPlayer::RunningChanged, Timer, [this](bool running) {
        if (running)
            Timer->start();
        else
            Timer->stop();
    });
}

void TPreviewTrackBar::TimerTick() {
    const auto position = static_cast<quint32>(player->PositionMs());
    const auto stop = static_cast<quint32>(player->StopPositionMs());
    // Both values are clamped to INT_MAX for the slider only. A stop of 3,000,000,000 ms gives a
    // range end of 2,147,483,647, while Tick still carries 3,000,000,000.
    setRange(0, static_cast<int>(std::min<quint32>(stop, INT_MAX)));
    setValue(static_cast<int>(std::min<quint32>(position, INT_MAX)));
    Q_EMIT Tick(position, stop);
}
