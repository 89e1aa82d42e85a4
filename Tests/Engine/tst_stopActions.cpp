// Stopping encoders by name, giving up on a process that will not end, and
// the two after-batch actions as the system sees them.
#include <QtTest>

#include "Common/UnitCommonLib.h"
#include "Common/UtilityObjects.h"
#include "FileBytes.h"
#include "LogMessages.h"
#include "OwnProcessesTable.h"
#include "ScriptedDialogs.h"
#include "SleepingStandins.h"
#include "TempAppFolder.h"

namespace {

// A process that survives every kill, as another user's would.
class StubbornTable final : public ProcessTable {
public:
    StubbornTable() { setProcessTable(this); }
    ~StubbornTable() override { setProcessTable(nullptr); }
    QList<ProcessEntry> snapshot() const override { return {{4242, 1, "encx"}}; }
    bool terminate(qint64) override { return false; }
    bool kill(qint64) override {
        ++kills;
        return false;
    }
    int kills = 0;
};

}  // namespace

class StopActionsTest : public QObject {
    Q_OBJECT

    TempAppFolder app;
    SleepingStandins standins;

    qint64 StartAs(const QString& name) { return standins.startAs(app.filePath(name)); }

    QStringList Messages() const { return LogMessages(app.path()); }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(app.isValid());
        CreateUtilityObjects();
        CommonLib = new TCommonLib;
    }

    void cleanup() {
        standins.endAll();
        QFile::remove(app.filePath("log.txt"));
    }

    void stopsTheEncoderThenTheHelperItLeftBehind() {
        OwnProcessesTable guard;
        const qint64 mxenc = StartAs("mxenc");
        const qint64 lvenc = StartAs("lvenc");
        const qint64 encx = StartAs("encx");
        QVERIFY(mxenc && lvenc && encx);
        CommonLib->StopEncoders(app.filePath("mxenc"));
        QCOMPARE(guard.killed, QList<qint64>({mxenc, lvenc}));
        QCOMPARE(SysFunc->LookupProcessId("encx"), encx);  // another name is left alone
        // Each loop ends when its name is no longer found.
        QCOMPARE(Messages().count("Get Process id error."), 2);
    }

    void nameWithoutProcessesReturnsAtOnce() {
        OwnProcessesTable guard;
        QElapsedTimer took;
        took.start();
        CommonLib->StopEncoders("encx");
        QVERIFY(took.elapsed() < 400);
        QCOMPARE(Messages(), QStringList({"Get Process id error.", "Get Process id error."}));
    }

    void givesUpOnAProcessThatWillNotEnd() {
        StubbornTable table;
        ScriptedDialogs answers;
        CommonLib->StopEncoders(app.filePath("encx"));
        QCOMPARE(table.kills, 10);
        QCOMPARE(answers.calls.size(), 1);
        QCOMPARE(answers.calls.first().kind, 1);
        QVERIFY(answers.calls.first().text.contains("\"encx\" (process id 4242) could not be stopped"));
        QVERIFY(Messages().contains("Stop process error. -> encx (4242)"));
    }

    void folderFirstThenPowerOff() {
        const QString actions = app.filePath("actions.log");
        qputenv("MOVARIN_SYSTEM_ACTIONS_LOG", actions.toUtf8());
        CommonLib->OpenFolderInExplorer("/home/someone/Movarin Convert Folder/");
        CommonLib->ShutdownComputer();
        QVERIFY(CommonLib->PowerOffWindows());  // the recorder accepts the request
        QCOMPARE(QString::fromUtf8(ReadFileBytes(actions)).split('\n', Qt::SkipEmptyParts),
                 QStringList({"openFolder\t/home/someone/Movarin Convert Folder/", "powerOff", "powerOff"}));
    }
};

QTEST_MAIN(StopActionsTest)
#include "tst_stopActions.moc"
