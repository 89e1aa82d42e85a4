// ShowMessageBox goes through the dialog seam with the application title.
#include <QtTest>

#include "Common/UnitCommonLib.h"
#include "Common/UtilityObjects.h"
#include "ScriptedDialogs.h"
#include "TempAppFolder.h"

// The member TempAppFolder is built with the test object, before initTestCase runs. The utility
// objects therefore see a temporary app folder for the whole test.
class MessageBoxTest : public QObject {
    Q_OBJECT
    TempAppFolder folder;

private Q_SLOTS:
    void initTestCase() { CreateUtilityObjects(); }

    void shownWithTheApplicationTitle_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("error") << 0;
        QTest::newRow("warning") << 1;
        QTest::newRow("question") << 2;
        QTest::newRow("information") << 3;
    }
    // Kinds 0 to 3 reach the dialog seam unchanged, with "Movarin" as the caption. With no
    // scripted answers queued, the box reports success.
    void shownWithTheApplicationTitle() {
        QFETCH(int, kind);
        // While in scope, ScriptedDialogs replaces the dialogs() seam and records each call in
        // order.
        ScriptedDialogs scripted;
        const TCommonLib lib;
        QVERIFY(lib.ShowMessageBox("Please select an output folder.", kind));
        QCOMPARE(scripted.calls.size(), 1);
        const ScriptedDialogs::Call& call = scripted.calls.front();
        QCOMPARE(call.dialog, ScriptedDialogs::Kind::MessageBox);
        QCOMPARE(call.caption, QStringLiteral("Movarin"));
        QCOMPARE(call.text, QStringLiteral("Please select an output folder."));
        QCOMPARE(call.kind, kind);
    }

    // A kind outside 0 to 3 returns false without making any dialog call.
    void kindOutsideTheRangeShowsNothing() {
        ScriptedDialogs scripted;
        const TCommonLib lib;
        QVERIFY(!lib.ShowMessageBox("x", 4));
        QVERIFY(!lib.ShowMessageBox("x", -1));
        QVERIFY(scripted.calls.isEmpty());
    }

    void boxThatFailsReportsFalse() {
        ScriptedDialogs scripted;
        // Queued answers are used one per call, in order, and ShowMessageBox returns the box's own
        // result.
        scripted.messageBoxAnswers = {false, true};
        const TCommonLib lib;
        QVERIFY(!lib.ShowMessageBox("first", 1));
        QVERIFY(lib.ShowMessageBox("second", 1));
        QCOMPARE(scripted.callsOf(ScriptedDialogs::Kind::MessageBox).size(), 2);
    }

    void scriptedDialogsAnswerInOrderAndUninstall() {
        {
            ScriptedDialogs scripted;
            // An input answer sets value and returns true. A nullopt answer returns false and
            // leaves value as it was. An empty queue gives the cancel result: an empty folder, or
            // false from the second askYesNo.
            scripted.inputBoxAnswers = {QStringLiteral("Profile A"), std::nullopt};
            scripted.openFilesAnswers = {{"/clips/a.avi", "/clips/b.mp4"}};
            QString value = "default";
            QVERIFY(dialogs().inputBox("Movarin", "Name:", value));
            QCOMPARE(value, QStringLiteral("Profile A"));
            value = "kept";
            QVERIFY(!dialogs().inputBox("Movarin", "Name:", value));
            QCOMPARE(value, QStringLiteral("kept"));
            QCOMPARE(dialogs().openFiles("Open", "/clips/", {"Video (*.avi)"}),
                     (QStringList{"/clips/a.avi", "/clips/b.mp4"}));
            QVERIFY(dialogs().chooseFolder("Folder", "/out/").isEmpty());
            scripted.askYesNoAnswers = {true};
            QVERIFY(dialogs().askYesNo("Movarin", "Delete?"));
            QVERIFY(!dialogs().askYesNo("Movarin", "Delete?"));
            QCOMPARE(scripted.callsOf(ScriptedDialogs::Kind::AskYesNo).size(), 2);
            // Recorded calls in order: 0 and 1 are inputBox, 2 is openFiles, 3 is chooseFolder,
            // and 4 and 5 are askYesNo.
            QCOMPARE(scripted.calls[4].text, QStringLiteral("Delete?"));
            QCOMPARE(scripted.calls.size(), 6);
            QCOMPARE(scripted.calls[0].value, QStringLiteral("default"));
            QCOMPARE(scripted.calls[2].filters, QStringList{"Video (*.avi)"});
            QCOMPARE(scripted.calls[3].startFolder, QStringLiteral("/out/"));
        }
        // With the scripted dialogs gone the real ones are back.
        QVERIFY(dynamic_cast<ScriptedDialogs*>(&dialogs()) == nullptr);
    }
};

QTEST_GUILESS_MAIN(MessageBoxTest)
#include "tst_messageBox.moc"
