// The application's error handler: an error that leaves an event handler is
// shown in an error box of kind 0, and the program goes on.
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QtTest>
#include <stdexcept>

#include "Common/PlatformErrors.h"
#include "ProgramTestMain.h"
#include "ScriptedDialogs.h"

namespace {

enum class Raiser { Click, Timer, QueuedCall };

}  // namespace

class ErrorHandlerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void errorInAHandlerIsShownAndTheProgramGoesOn_data() {
        QTest::addColumn<int>("raiser");
        QTest::addColumn<bool>("platformError");
        QTest::addColumn<QString>("message");
        const QString createError = "Cannot create file \"/nowhere/UserSettings.ini\". Permission denied";
        QTest::newRow("platform error in a button click") << int(Raiser::Click) << true << createError;
        QTest::newRow("platform error in a timer") << int(Raiser::Timer) << true << createError;
        QTest::newRow("other error in a queued call, as a last resort")
            << int(Raiser::QueuedCall) << false << "row 3 is out of range";
    }
    void errorInAHandlerIsShownAndTheProgramGoesOn() {
        QFETCH(int, raiser);
        QFETCH(bool, platformError);
        QFETCH(QString, message);
        ScriptedDialogs dialogs;
        const auto raise = [&] {
            if (platformError) throw EFCreateError(message);
            throw std::out_of_range(message.toStdString());
        };

        QPushButton button("Raise");
        QPushButton other("Other");
        int otherClicks = 0;
        connect(&other, &QPushButton::clicked, [&] { ++otherClicks; });
        connect(&button, &QPushButton::clicked, raise);
        button.show();
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));

        for (int time = 1; time <= 2; ++time) {
            switch (Raiser(raiser)) {
                case Raiser::Click:
                    QTest::mouseClick(&button, Qt::LeftButton);
                    break;
                case Raiser::Timer:
                    QTimer::singleShot(0, this, raise);
                    break;
                case Raiser::QueuedCall:
                    QMetaObject::invokeMethod(this, raise, Qt::QueuedConnection);
                    break;
            }
            QTRY_COMPARE(dialogs.calls.size(), time);
            const ScriptedDialogs::Call& box = dialogs.calls.last();
            QCOMPARE(box.dialog, ScriptedDialogs::Kind::MessageBox);
            QCOMPARE(box.kind, 0);
            QCOMPARE(box.caption, QString("Movarin"));
            QCOMPARE(box.text, message);
        }
        // The raising button was released and the rest of the program answers.
        QVERIFY(!button.isDown());
        QTest::mouseClick(&other, Qt::LeftButton);
        QCOMPARE(otherClicks, 1);
        QCOMPARE(dialogs.calls.size(), 2);
    }

    // An error raised by an event on another thread stays there; only its
    // text reaches the user-interface thread, which shows it.
    void errorOnAnotherThreadIsShownByTheInterfaceThread() {
        ScriptedDialogs dialogs;
        QThread thread;
        QObject worker;
        worker.moveToThread(&thread);
        thread.start();
        const QString message = "Cannot write to \"/nowhere/log.txt\". No space left on device";
        QMetaObject::invokeMethod(
            &worker, [&] { throw EInOutError(message); }, Qt::QueuedConnection);
        bool workerWentOn = false;
        QMetaObject::invokeMethod(
            &worker, [&] { workerWentOn = true; }, Qt::BlockingQueuedConnection);
        QVERIFY(workerWentOn);

        QTRY_COMPARE(dialogs.calls.size(), 1);
        QCOMPARE(dialogs.calls[0].kind, 0);
        QCOMPARE(dialogs.calls[0].text, message);
        QCOMPARE(dialogs.calls[0].thread, QThread::currentThread());
        thread.quit();
        QVERIFY(thread.wait(5000));
    }
};

MOVARIN_TEST_MAIN(ErrorHandlerTest)
#include "tst_errorHandler.moc"
