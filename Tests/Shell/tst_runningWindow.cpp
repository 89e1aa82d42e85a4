// A later start that names files hands them to the window already running
// and ends; the running window refuses them while a batch runs. Run on a
// session bus of the test's own, so no desktop's running program is reached.
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include "MediaFixtures.h"
#include "PrivateBus.h"
#include "ScriptedDialogs.h"
#include "Shell/MovarinApplication.h"
#include "Shell/RunningWindow.h"
#include "Shell/UnitConvert.h"
#include "StartedProgram.h"
#include "TempAppFolder.h"
#include "WindowControls.h"

namespace {

QTreeWidget* Grid() {
    return MainControl<QTreeWidget>("dxTreeSourceFileInfo");
}

}  // namespace

class RunningWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir clips;

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(clips.isValid());
        QVERIFY(QFile::copy(TestClip("open-2s.mkv", 2), clips.filePath("a.mkv")));
        QVERIFY(QFile::copy(TestClip("open-3s.webm", 3), clips.filePath("b c.webm")));
        QVERIFY(QDBusConnection::sessionBus().isConnected());
    }

    void cleanup() { QDBusConnection::sessionBus().unregisterService(QGuiApplication::desktopFileName()); }

    // The program itself, started with two files while this test's window
    // runs: it hands them over and ends, and they appear in this window.
    void secondStartHandsItsFilesOver() {
        TempAppFolder app;
        ScriptedDialogs dialogs;
        StartProgramWithoutSplash();
        QVERIFY(OfferRunningWindow(FrmMainForm));

        QProcess second;
        second.setWorkingDirectory(clips.path());
        second.start(MOVARIN_PROGRAM, {"a.mkv", "b c.webm"});
        QVERIFY(second.waitForStarted());
        // This window must go on answering while the other start waits.
        QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, 30000);
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QTRY_COMPARE(Grid()->topLevelItemCount(), 2);
        QCOMPARE(Grid()->topLevelItem(0)->text(1), clips.filePath("a.mkv"));
        QCOMPARE(Grid()->topLevelItem(0)->text(3), QString("00:00:02"));
        QCOMPARE(Grid()->topLevelItem(1)->text(1), clips.filePath("b c.webm"));
        QCOMPARE(Grid()->topLevelItem(1)->text(3), QString("00:00:03"));
        QVERIFY(dialogs.calls.isEmpty());
        FreeProgram();
    }

    // Without a running window, or with one in a batch, the files stay with
    // the start that named them.
    void filesKeptWhenNoWindowTakesThem() {
        const QList<QUrl> files{QUrl::fromLocalFile(clips.filePath("a.mkv"))};
        QVERIFY(!HandToRunningWindow(files));

        TempAppFolder app;
        ScriptedDialogs dialogs;
        StartProgramWithoutSplash();
        auto* service = new TRunningWindowService(FrmMainForm);  // the window's, as in the program
        FrmMainForm->setEnabled(false);
        QVERIFY(!service->OpenFiles({files.first().toString()}));
        QTest::qWait(50);
        QCOMPARE(Grid()->topLevelItemCount(), 0);
        FrmMainForm->setEnabled(true);
        QVERIFY(service->OpenFiles({files.first().toString()}));
        QTRY_COMPARE(Grid()->topLevelItemCount(), 1);
        FreeProgram();
    }
};

int main(int argc, char* argv[]) {
    if (int exitCode = 0; !UnderPrivateBus(argc, argv, exitCode)) return exitCode;
    MovarinApplication app(argc, argv);
    RunningWindowTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_runningWindow.moc"
