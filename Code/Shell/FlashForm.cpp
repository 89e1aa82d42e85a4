/*
 * A frameless modal splash whose outline comes from its art, during which the program-wide objects
 * are made. Showing it starts both timers; Timer1's first tick stops it, runs InitializeGlobals
 * once, then spins the event loop until Timer2 has ticked twice and accepts, which ends the exec
 * in ShowSplash. TickCount is the only state the two timers share.
 */
#include "Shell/FlashForm.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QTimer>

#include "Common/Controls.h"
#include "Platform/ArtPictures.h"
#include "Platform/ErrorBox.h"
#include "Platform/WindowDrag.h"
#include "Shell/StartUp.h"

namespace {
const QSize SplashSize(442, 265);
constexpr int TicksShown = 2;
}  // namespace

TFrmFlashForm::TFrmFlashForm(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName("FrmFlashForm");
    setAccessibleName(tr("Movarin is starting"));
    setFixedSize(SplashSize);

    FormShape = new QLabel(this);
    FormShape->setObjectName("FormShape");
    FormShape->setGeometry(QRect(QPoint(0, 0), SplashSize));
    const QPixmap art = ArtPixmap("Splash", SplashSize,
                                  {tr("Batch video converter"),
                                   tr("Trim, preview and convert clips for your phone"), tr("Starting up…")});
    FormShape->setPixmap(art);
    // The mask is taken only from art that loaded; without it the window stays a plain rectangle.
    if (!art.isNull()) setMask(ArtOutline(art));

    // The dialog, as parent, owns the drag helper, so no pointer to it is kept.
    new WindowDrag(this);

    ImgFlash = new QLabel(this);
    ImgFlash->setObjectName("ImgFlash");
    ImgFlash->setGeometry(24, 16, 105, 105);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(250);
    ConnectCommand(Timer1, &QTimer::timeout, this, &TFrmFlashForm::Timer1Timer);
    Timer2 = new QTimer(this);
    Timer2->setObjectName("Timer2");
    Timer2->setInterval(1000);
    // A coarse timer may tick early; the splash is promised two full seconds.
    Timer2->setTimerType(Qt::PreciseTimer);
    ConnectCommand(Timer2, &QTimer::timeout, this, &TFrmFlashForm::Timer2Timer);
}

void TFrmFlashForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void TFrmFlashForm::FormShow() {
    Timer1->start();
    Timer2->start();
    // The count restarts with every showing, so each showing waits its own two ticks.
    TickCount = 0;
}

void TFrmFlashForm::Timer2Timer() {
    ++TickCount;
}

void TFrmFlashForm::Timer1Timer() {
    // Stopped first, because processEvents below would otherwise deliver Timer1 again and run the
    // start-up a second time inside itself.
    Timer1->stop();
    InitializeGlobals();
    // However quick the start, the splash stays for two ticks of Timer2.
    while (TickCount < TicksShown) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    accept();
}

void ShowSplash(QWidget* owner) {
    TFrmFlashForm splash(owner);
    // Centred on the desktop, not on the window that owns it.
    CentreOnScreen(&splash);
    // exec blocks until accept in Timer1Timer; the dialog is then destroyed on return.
    splash.exec();
}
