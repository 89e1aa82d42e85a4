// Finding and ending processes by image name, against copies of the stand-in
// encoder this test starts itself. The guard table narrows every lookup and
// kill to this test's own children, so nothing else is ever ended.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <sys/wait.h>
#include <unistd.h>

#include "Common/UnitCommonLib.h"
#include "Common/UtilityObjects.h"
#include "LogMessages.h"
#include "OwnProcessesTable.h"
#include "SleepingStandins.h"
#include "TempAppFolder.h"

class ProcessHelpersTest : public QObject {
    Q_OBJECT

    TempAppFolder app;
    QString encx;
    SleepingStandins standins;

    qint64 startEncx() { return standins.startAs(encx); }

    int logLines(const QString& message) const { return LogMessages(app.path()).count(message); }

    static QStringList openDescriptors() {
        return QDir("/proc/self/fd").entryList(QDir::NoDotAndDotDot | QDir::System);
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(app.isValid());
        CreateUtilityObjects();
        CommonLib = new TCommonLib;
        encx = app.filePath("encx");
        QVERIFY(QFile::copy(STANDIN_ENCODER, encx));
    }

    void cleanup() { standins.endAll(); }

    void cleanupTestCase() { delete CommonLib; }

    void namesMatchIgnoringCase_data() {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<bool>("found");
        QTest::newRow("same") << "encx" << true;
        QTest::newRow("upper case") << "ENCX" << true;
        QTest::newRow("mixed case") << "EnCx" << true;
        QTest::newRow("prefix only") << "enc" << false;
        QTest::newRow("with a suffix") << "encx.exe" << false;
        QTest::newRow("empty") << "" << false;
    }

    void namesMatchIgnoringCase() {
        QFETCH(QString, asked);
        QFETCH(bool, found);
        OwnProcessesTable guard;
        const qint64 pid = startEncx();
        QVERIFY(pid > 0);
        QCOMPARE(SysFunc->LookupProcessId(asked), found ? pid : 0);
        QCOMPARE(CommonLib->FindProcessId(asked), found ? pid : 0);
    }

    void laterProcessWinsAndEveryOneIsEnded() {
        OwnProcessesTable guard;
        const qint64 first = startEncx();
        const qint64 second = startEncx();
        QVERIFY(first > 0 && second > 0);
        QCOMPARE(CommonLib->FindProcessId("encx"), std::max(first, second));
        QVERIFY(CommonLib->KillProcessByName("ENCX"));
        for (QProcess* process : standins.started) {
            QVERIFY(process->waitForFinished(5000));
            QCOMPARE(process->exitStatus(), QProcess::CrashExit);
        }
        QCOMPARE(guard.killed.size(), 2);
        QCOMPARE(guard.refusedKills, 0);
        QCOMPARE(SysFunc->LookupProcessId("encx"), 0);
    }

    void missingProcessWritesOneLineEach() {
        OwnProcessesTable guard;
        QFile::remove(app.filePath("log.txt"));
        QVERIFY(!CommonLib->KillProcessByName("encx"));
        QCOMPARE(logLines("Terminate process error."), 1);
        QCOMPARE(CommonLib->FindProcessId("encx"), 0);
        QCOMPARE(logLines("Get Process id error."), 1);
        QCOMPARE(SysFunc->LookupProcessId("encx"), 0);
        QVERIFY(!CommonLib->KillProcessByName(""));
        QCOMPARE(logLines("Get Process id error."), 1);
        QCOMPARE(logLines("Terminate process error."), 2);
        QVERIFY(guard.killed.isEmpty());
    }

    void manyLookupsLeaveNothingOpen() {
        OwnProcessesTable guard;
        const qint64 pid = startEncx();
        const QStringList before = openDescriptors();
        for (int i = 0; i < 2000; ++i) QCOMPARE(SysFunc->LookupProcessId("encx"), pid);
        QCOMPARE(openDescriptors(), before);
    }

    void realTableNamesLiveProcessesByTheirExecutable() {
        // The unguarded table: this test's own process and its child under
        // their file names, also when the child's file has been removed
        // meanwhile; a child that has ended but is not reaped is not listed.
        const qint64 pid = startEncx();
        QVERIFY(QFile::remove(encx));
        const pid_t ended = ::fork();
        if (ended == 0) ::_exit(0);
        QTest::qWait(200);
        QString ownName, childName;
        bool endedListed = false;
        for (const ProcessEntry& entry : processTable().snapshot()) {
            if (entry.Pid == ::getpid()) ownName = entry.ImageName;
            if (entry.Pid == pid) childName = entry.ImageName;
            if (entry.Pid == ended) endedListed = true;
        }
        ::waitpid(ended, nullptr, 0);
        QVERIFY(QFile::copy(STANDIN_ENCODER, encx));
        QCOMPARE(ownName, QString("tst_processHelpers"));
        QCOMPARE(childName, QString("encx"));
        QVERIFY(!endedListed);
    }
};

QTEST_GUILESS_MAIN(ProcessHelpersTest)
#include "tst_processHelpers.moc"
