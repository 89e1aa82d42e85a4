#pragma once
// The preview's widgets around the player: the video window with the logo
// that covers it while nothing plays, and the hidden track bar whose timer
// drives the clock and the end checks while the player runs.
#include <QFrame>
#include <QSlider>

class PreviewPlayer;
class PreviewView;
class QTimer;

class TPreviewVideoWindow : public QFrame {
    Q_OBJECT

public:
    // 257 × 155, black. Holds a view only where video can be shown.
    TPreviewVideoWindow(PreviewPlayer* player, QWidget* parent);

    PreviewView* View = nullptr;
    QWidget* panLogo;

protected:
    void resizeEvent(QResizeEvent* event) override;
};

class TPreviewTrackBar : public QSlider {
    Q_OBJECT

public:
    TPreviewTrackBar(PreviewPlayer* player, QWidget* parent);

    QTimer* Timer;  // 1000 ms, running while the player runs

Q_SIGNALS:
    // Position and stop position in milliseconds, after the bar took them.
    void Tick(quint32 position, quint32 stop);

private:
    void TimerTick();

    PreviewPlayer* player;
};
