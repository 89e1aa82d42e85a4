// The process table as /proc shows it, against copies of the stand-in encoder
// this test starts itself; nothing is ever ended but those copies.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>
#include <algorithm>

#include <sys/wait.h>
#include <unistd.h>

#include "Platform/ProcessTable.h"
#include "SleepingStandins.h"
#include "TempAppFolder.h"

class ProcessHelpersTest : public QObject {
    Q_OBJECT

    TempAppFolder app;
    QString encx;
    SleepingStandins standins;

    qint64 startEncx() { return standins.startAs(encx); }

    static bool ListsProcess(qint64 pid) {
        const QList<ProcessEntry> entries = processTable().snapshot();
        return std::any_of(entries.cbegin(), entries.cend(),
                           [pid](const ProcessEntry& e) { return e.Pid == pid; });
    }

    static QStringList openDescriptors() {
        return QDir("/proc/self/fd").entryList(QDir::NoDotAndDotDot | QDir::System);
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(app.isValid());
        encx = app.filePath("encx");
        QVERIFY(QFile::copy(STANDIN_ENCODER, encx));
    }

    void cleanup() { standins.endAll(); }

    void manyLookupsLeaveNothingOpen() {
        const qint64 pid = startEncx();
        const QStringList before = openDescriptors();
        QVERIFY(ListsProcess(pid));
        // On a loaded machine 2000 walks of /proc may outlast the stand-in's
        // sleep, so only the first walk is asked to find it.
        for (int i = 0; i < 2000; ++i) QVERIFY(!processTable().snapshot().isEmpty());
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
