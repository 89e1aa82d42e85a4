#pragma once
// The splash window: shown modally while the program-wide objects are
// created, for at least two ticks of its one-second timer.
#include <QDialog>

class QLabel;
class QTimer;

class TFrmFlashForm : public QDialog {
    Q_OBJECT

public:
    explicit TFrmFlashForm(QWidget* owner);

    QLabel* FormShape;  // the product art; gives the window its outline
    QLabel* ImgFlash;   // stays empty
    QTimer* Timer1;     // 250 ms, once: the program-wide objects are made
    QTimer* Timer2;     // 1000 ms: counts how long the splash has been up
    int TickCount = 0;

    void FormShow();
    void Timer1Timer();
    void Timer2Timer();

protected:
    void showEvent(QShowEvent* event) override;
};

// Shows the splash modally, owned by `owner`; returns once it has closed,
// with the program-wide objects made and the captions set.
void ShowSplash(QWidget* owner);
