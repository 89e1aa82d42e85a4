// The two after-batch actions as the system sees them.
#include <QtTest>

#include "Common/UnitCommonLib.h"
#include "Common/UtilityObjects.h"
#include "FileBytes.h"
#include "TempAppFolder.h"

class StopActionsTest : public QObject {
    Q_OBJECT

    TempAppFolder app;

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(app.isValid());
        CreateUtilityObjects();
        CommonLib = new TCommonLib;
    }

    void folderFirstThenPowerOff() {
        const QString actions = app.filePath("actions.log");
        // The variable points the system actions at a log in the temporary folder, so each request
        // shows up there as one line.
        qputenv("MOVARIN_SYSTEM_ACTIONS_LOG", actions.toUtf8());
        CommonLib->OpenFolderInExplorer("/home/someone/Movarin Convert Folder/");
        CommonLib->ShutdownComputer();
        QVERIFY(CommonLib->PowerOffWindows());  // the recorder accepts the request
        // Three lines in call order: the folder, with its path after a tab, then powerOff twice,
        // one from ShutdownComputer and one from PowerOffWindows.
        QCOMPARE(QString::fromUtf8(ReadFileBytes(actions)).split('\n', Qt::SkipEmptyParts),
                 QStringList({"openFolder\t/home/someone/Movarin Convert Folder/", "powerOff", "powerOff"}));
    }
};

QTEST_MAIN(StopActionsTest)
#include "tst_stopActions.moc"
