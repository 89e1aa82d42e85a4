// The application's error handling: an error that leaves a command wired with
// ConnectCommand or an event handler is shown in an error box of kind 0, and
// the program goes on.
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <stdexcept>

#include "Common/PlatformErrors.h"
#include "Platform/ErrorBox.h"
#include "ProgramTestMain.h"
#include "ScriptedDialogs.h"

namespace {

// How the error is raised; the test's switch turns each value into a click, a timer start or a
// posted event.
enum class Raiser { ButtonCommand, TimerCommand, EventHandler };

// A button and a timer whose commands raise, and an object whose handler of
// a posted event raises.
class Raising : public QObject {
public:
    // Both the click and the timeout are wired through ConnectCommand to the same Raise, so the
    // button and timer rows test that wiring; the event row goes through event() instead.
    explicit Raising(std::function<void()> raise) : raise_(std::move(raise)) {
        ConnectCommand(&button, &QPushButton::clicked, this, &Raising::Raise);
        // Single-shot, so each start(0) in the test gives exactly one timeout and so one error
        // box.
        timer.setSingleShot(true);
        ConnectCommand(&timer, &QTimer::timeout, this, &Raising::Raise);
    }
    void Raise() { raise_(); }

    QPushButton button{"Raise"};
    QTimer timer;

protected:
    bool event(QEvent* event) override {
        // Only QEvent::User raises; every other event keeps QObject's own handling.
        if (event->type() != QEvent::User) return QObject::event(event);
        raise_();
        return true;
    }

private:
    std::function<void()> raise_;
};

}  // namespace

class ErrorHandlerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Five rows: a platform error (EFCreateError) from each of the three raisers, and a
    // std::out_of_range from a command and from an event handler, which must still reach a box.
    // The message column is both the thrown text and the text the box must carry.
    void errorIsShownAndTheProgramGoesOn_data() {
        QTest::addColumn<int>("raiser");
        QTest::addColumn<bool>("platformError");
        QTest::addColumn<QString>("message");
        const QString createError = "Cannot create file \"/nowhere/UserSettings.ini\". Permission denied";
        QTest::newRow("platform error in a button's command")
            << int(Raiser::ButtonCommand) << true << createError;
        QTest::newRow("platform error in a timer's command")
            << int(Raiser::TimerCommand) << true << createError;
        QTest::newRow("platform error in an event handler")
            << int(Raiser::EventHandler) << true << createError;
        QTest::newRow("other error in a command, as a last resort")
            << int(Raiser::ButtonCommand) << false << "row 3 is out of range";
        QTest::newRow("other error in an event handler, as a last resort")
            << int(Raiser::EventHandler) << false << "row 3 is out of range";
    }
    void errorIsShownAndTheProgramGoesOn() {
        QFETCH(int, raiser);
        QFETCH(bool, platformError);
        QFETCH(QString, message);
        ScriptedDialogs dialogs;
        // Captures the row's values by reference; the lambda is kept inside Raising and is called
        // only while they are in scope.
        Raising raising([&] {
            if (platformError) throw EFCreateError(message);
            throw std::out_of_range(message.toStdString());
        });
        // A button outside the error's path; its click count shows that, after the two errors,
        // events still reach the rest of the program.
        QPushButton other("Other");
        int otherClicks = 0;
        connect(&other, &QPushButton::clicked, [&] { ++otherClicks; });
        raising.button.show();
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&raising.button));

        // Two rounds: the second shows that the first error left the wiring and the handler
        // working; time is also the number of boxes expected so far, 1 then 2.
        for (int time = 1; time <= 2; ++time) {
            switch (Raiser(raiser)) {
                case Raiser::ButtonCommand:
                    QTest::mouseClick(&raising.button, Qt::LeftButton);
                    break;
                case Raiser::TimerCommand:
                    // With a zero interval the timeout comes on a later pass of the event loop,
                    // which QTRY_COMPARE below runs while it waits.
                    raising.timer.start(0);
                    break;
                case Raiser::EventHandler:
                    // The event is handed to Qt's queue and delivered while QTRY_COMPARE spins the
                    // event loop.
                    QCoreApplication::postEvent(&raising, new QEvent(QEvent::User));
                    break;
            }
            // Polls, running events, until the box for this round has been recorded.
            QTRY_COMPARE(dialogs.calls.size(), time);
            const ScriptedDialogs::Call& box = dialogs.calls.last();
            QCOMPARE(box.dialog, ScriptedDialogs::Kind::MessageBox);
            QCOMPARE(box.kind, 0);
            QCOMPARE(box.caption, QString("Movarin"));
            QCOMPARE(box.text, message);
        }
        // The raising button was released and the rest of the program answers.
        QVERIFY(!raising.button.isDown());
        QTest::mouseClick(&other, Qt::LeftButton);
        QCOMPARE(otherClicks, 1);
        // Still two: the click on the other button raised nothing.
        QCOMPARE(dialogs.calls.size(), 2);
    }

    // An error raised by an event on another thread stays there; only its
    // text reaches the user-interface thread, which shows it.
    void errorOnAnotherThreadIsShownByTheInterfaceThread() {
        ScriptedDialogs dialogs;
        const QString message = "Cannot write to \"/nowhere/log.txt\". No space left on device";
        QThread thread;
        // Created on this thread, then moved, so its posted events are handled on the worker.
        Raising raising([&] { throw EInOutError(message); });
        raising.moveToThread(&thread);
        thread.start();
        // The event goes to the worker's queue and raises EInOutError there.
        QCoreApplication::postEvent(&raising, new QEvent(QEvent::User));
        bool workerWentOn = false;
        // Queued behind the raising event on the same receiver and waited for: once it returns,
        // the worker has gone through the error and is still handling events.
        QMetaObject::invokeMethod(
            &raising, [&] { workerWentOn = true; }, Qt::BlockingQueuedConnection);
        QVERIFY(workerWentOn);

        // The box appears only once this thread's event loop runs, which QTRY_COMPARE does; the
        // recorded call must come from this, the interface thread.
        QTRY_COMPARE(dialogs.calls.size(), 1);
        QCOMPARE(dialogs.calls[0].kind, 0);
        QCOMPARE(dialogs.calls[0].text, message);
        QCOMPARE(dialogs.calls[0].thread, QThread::currentThread());
        // The thread is stopped and waited for, up to 5000 ms, before the QThread goes out of
        // scope.
        thread.quit();
        QVERIFY(thread.wait(5000));
    }
};

MOVARIN_TEST_MAIN(ErrorHandlerTest)
#include "tst_errorHandler.moc"
