// The progress dialog: what a refresh makes of a status text, the busy text,
// and the two ways of stopping a batch.
#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QtTest>

#include "Engine/ProgressReading.h"
#include "Engine/UnitConverting.h"
#include "LogMessages.h"
#include "OwnProcessesTable.h"
#include "Platform/PictureButton.h"
#include "ScriptedDialogs.h"
#include "Shell/UnitConvert.h"
#include "StartedProgram.h"
#include "TempAppFolder.h"
#include "WindowControls.h"

namespace {

// What a table row expects of a text with too few fields for a time field.
const QString NoTimeField = QStringLiteral("<none>");

}  // namespace

// Drives the converting dialog of a program started once for all tests, through its refresh,
// timer, show and stop entry points. Results are read back from the dialog's named child controls.
class ProgressDialogTest : public QObject {
    Q_OBJECT

    TempAppFolder app;
    // What the batch hands over with the next block.
    TBatchFigures figures;

    // The state a refresh finds in the middle of a batch of four files; the
    // block to come is the file's second.
    void MidBatch(int perFilePosition, int perFileMaximum) {
        // Starting from a fresh TBatchFigures keeps fields an earlier test set, such as File, out
        // of this state. With one file done, a refresh counts the batch as file 2 of 4 and takes
        // Duration as the per-file length.
        figures = TBatchFigures();
        figures.CheckedCount = 4;
        figures.FilesDone = 1;
        figures.Duration = QString::number(perFileMaximum);
        figures.RefreshCount = 2;
        // The per-file bar is set here because a refresh reads its old position and maximum to
        // place the batch bar.
        ProgressControl<QProgressBar>("ProgressBar1")->setRange(0, perFileMaximum);
        ProgressControl<QProgressBar>("ProgressBar1")->setValue(perFilePosition);
    }

    // Each refresh hands over the current figures, so a test changes figures first and then calls
    // this.
    void Refresh(const QString& statusText) const { frmConverting->ShowEncoderBlock(statusText, figures); }

    // Counts the entries equal to message in the program's log under the temporary folder.
    // Removing log.txt beforehand limits the count to what is written afterwards.
    int LogLines(const QString& message) const { return LogMessages(app.path()).count(message); }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(app.isValid());
        // The program is started once. Three rows with True in the first column go into its source
        // list and stay for all tests, since the program is freed only in cleanupTestCase.
        StartProgramWithoutSplash();
        for (int i = 0; i < 3; ++i)
            MainControl<QTreeWidget>("dxTreeSourceFileInfo")
                ->addTopLevelItem(new QTreeWidgetItem(QStringList{"True", "x"}));
    }

    void cleanupTestCase() { FreeProgram(); }

    void firstBlockOnlyShowsInTheStatusBar() {
        MidBatch(30, 60);
        // A refresh count of 1 marks the first block, which only fills the status panel: the bar
        // stays at 30 and the counter label keeps its text.
        figures.RefreshCount = 1;
        ProgressControl<QLabel>("lblPercent")->setText("before");
        Refresh("frame= 250 q= 2.0 size= 100kB time= 10.00 bitrate= 80.0kbits/s\r");
        QCOMPARE(ProgressControl<QProgressBar>("ProgressBar1")->value(), 30);
        QCOMPARE(ProgressControl<QLabel>("lblPercent")->text(), QString("before"));
        // The panel shows the status text without its trailing carriage return.
        QCOMPARE(frmConverting->findChild<QLabel*>("statStatePanel")->text(),
                 QString("frame= 250 q= 2.0 size= 100kB time= 10.00 bitrate= 80.0kbits/s"));
    }

    void batchBarFollowsThePreviousPerFileBar() {
        MidBatch(30, 60);
        Refresh("frame= 1000 q= 2.0 size= 100kB time= 40.00 bitrate= 80.0kbits/s\r");
        // The batch bar spans 100 per checked file, 4 × 100. Its position comes from the per-file
        // bar as it was before this refresh, and only after that does the per-file bar move to the
        // block's time of 40.
        QCOMPARE(ProgressControl<QProgressBar>("pbTotal")->maximum(), 400);
        QCOMPARE(ProgressControl<QProgressBar>("pbTotal")->value(), 149);  // 30 * 100 div 61 + 100
        // The counter names the file being worked on as one past FilesDone.
        QCOMPARE(ProgressControl<QLabel>("lblPercent")->text(), QString("Current: 2 , Total: 4."));
        QCOMPARE(ProgressControl<QProgressBar>("ProgressBar1")->value(), 40);
    }

    void statusTextMovesThePerFileBar_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("duration");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("wholePart");
        // A text with too few fields has no time field at all.
        const QString untouched = NoTimeField;
        // Counting the '='-separated pieces from 0, the time field is piece 4 for texts beginning
        // with frame and piece 2 otherwise. Its whole part is what stands before the first dot, or
        // the whole field when it has no dot.
        QTest::newRow("video line") << "frame= 250 q= 2.0 size= 100kB time= 10.00 bitrate= 80.0kbits/s\r"
                                    << "60" << 10 << " 10.00 bitrate"
                                    << " 10";
        QTest::newRow("audio line, field 2") << "size= 40kB time= 12.34 bitrate= 12.2kbits/s\r"
                                             << "60" << 12 << " 12.34 bitrate"
                                             << " 12";
        QTest::newRow("frame text, field 4") << "frame=b=c=d=7.5 x=y"
                                             << "60" << 7 << "7.5 x"
                                             << "7";
        QTest::newRow("too few video fields") << "frame= 1 q= 2.0 size= 1kB"
                                              << "60" << 30 << untouched << untouched;
        QTest::newRow("too few audio fields") << "size= 1kB time= 2.00"
                                              << "60" << 30 << untouched << untouched;
        // A whole part of 10000000000 stands for an unknown time; like a field with no number, it
        // leaves the bar at 30.
        QTest::newRow("sentinel") << "frame=b=c=d=10000000000.00 later"
                                  << "60" << 30 << "10000000000.00 later"
                                  << "10000000000";
        QTest::newRow("sentinel after a blank")
            << "frame= 9 q= 2.0 size= 1kB time= 10000000000.00 bitrate= 0.0kbits/s\r"
            << "60" << 30 << " 10000000000.00 bitrate"
            << " 10000000000";
        QTest::newRow("no number") << "size= 1kB time= +- bitrate= 1"
                                   << "60" << 30 << " +- bitrate"
                                   << " +- bitrate";
        // A time past the per-file length, 999 against 60, puts the bar at its maximum.
        QTest::newRow("beyond the end is full") << "size= 1kB time= 999.00 bitrate= 1"
                                                << "60" << 60 << " 999.00 bitrate"
                                                << " 999";
        // A duration that is not a whole number leaves the range at 60 from MidBatch, while the
        // time still moves the bar to 45.
        QTest::newRow("length not a number") << "size= 1kB time= 45.00 bitrate= 1"
                                             << "1:00" << 45 << " 45.00 bitrate"
                                             << " 45";
    }

    void statusTextMovesThePerFileBar() {
        QFETCH(QString, text);
        QFETCH(QString, duration);
        QFETCH(int, position);
        QFETCH(QString, field);
        QFETCH(QString, wholePart);
        MidBatch(30, 60);
        // Only the duration changes per row; the old range of 60 is what the maximum check expects
        // when the duration is no number.
        figures.Duration = duration;
        Refresh(text);
        QCOMPARE(ProgressControl<QProgressBar>("ProgressBar1")->value(), position);
        QCOMPARE(ProgressControl<QProgressBar>("ProgressBar1")->maximum(), 60);
        // The time field the bar was moved by, as the reading of the text gives it.
        const TProgressField read = ProgressFieldOf(text);
        QCOMPARE(read.Found ? read.Field : NoTimeField, field);
        QCOMPARE(read.Found ? read.WholePart : NoTimeField, wholePart);
    }

    void busyTextTurns_data() {
        QTest::addColumn<int>("previousStep");
        QTest::addColumn<int>("encodedSeconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("step 1") << 0 << 0 << "Installing convert information  |";
        QTest::newRow("step 2 installing") << 1 << 2 << "Installing convert information  /";
        QTest::newRow("step 2 converting") << 1 << 3 << "Converting  /";
        QTest::newRow("step 3") << 2 << 10 << "Converting  -";
        QTest::newRow("step 4") << 3 << 10 << "Converting  \\";
        QTest::newRow("step 5") << 4 << 10 << "Converting  |";
        QTest::newRow("back to step 1") << 5 << 10 << "Converting  |";
    }

    void busyTextTurns() {
        QFETCH(int, previousStep);
        QFETCH(int, encodedSeconds);
        QFETCH(QString, text);
        ProgressControl<QProgressBar>("ProgressBar1")->setRange(0, 60);
        ProgressControl<QProgressBar>("ProgressBar1")->setValue(encodedSeconds);
        // One timer tick advances SpinnerStep from the value set here, so each row tests exactly
        // one tick.
        frmConverting->SpinnerStep = previousStep;
        frmConverting->tmrChangingTimer();
        QCOMPARE(ProgressControl<QLabel>("lblInfo")->text(), text);
        // Step 5 wraps to 1 rather than to 0.
        QCOMPARE(frmConverting->SpinnerStep, previousStep == 5 ? 1 : previousStep + 1);
    }

    void showingResetsCounterAndBars() {
        MidBatch(30, 60);
        figures.File = "/clips/holiday.avi";
        frmConverting->SpinnerStep = 3;
        // ShowForFile resets the spinner to 0, so the next tick shows step 1, and shrinks both
        // bars to a range of 1.
        frmConverting->ShowForFile(figures);
        QCOMPARE(frmConverting->SpinnerStep, 0);
        QCOMPARE(ProgressControl<QLabel>("lblCurFileName")->text(), QString("/clips/holiday.avi"));
        QCOMPARE(ProgressControl<QLabel>("lblPercent")->text(), QString("Current: 1, Total: 4"));
        QCOMPARE(ProgressControl<QProgressBar>("ProgressBar1")->maximum(), 1);
        QCOMPARE(ProgressControl<QProgressBar>("ProgressBar1")->value(), 0);
        QCOMPARE(ProgressControl<QProgressBar>("pbTotal")->maximum(), 1);
        // Hiding the dialog again keeps it closed for the tests that follow.
        frmConverting->HideAfterBatch();
    }

    void stopButtonAsksThenStopsEverything() {
        // The guard and the scripted answers last for this test only. The answers are taken in
        // order: No for the first click, Yes for the second.
        OwnProcessesTable guard;
        ScriptedDialogs answers;
        answers.askYesNoAnswers = {false, true};
        QSignalSpy stops(frmConverting, &TfrmConverting::StopAsked);
        // The main form is disabled and the dialog shown, as during a batch, so the stop can be
        // seen to re-enable the one and hide the other.
        FrmMainForm->setEnabled(false);
        frmConverting->show();
        MidBatch(30, 60);

        ProgressControl<PictureButton>("btnStop")->click();  // No
        QVERIFY(frmConverting->isVisible());
        QCOMPARE(stops.size(), 0);

        // The log is removed between the clicks so that LogLines counts only what the confirmed
        // stop writes.
        QFile::remove(app.filePath("log.txt"));
        ProgressControl<PictureButton>("btnStop")->click();  // Yes
        QCOMPARE(answers.callsOf(ScriptedDialogs::Kind::AskYesNo).size(), 2);
        QCOMPARE(answers.calls.last().text, QString("Are you sure you want to stop the work ? "));
        QCOMPARE(answers.calls.last().caption, QString("Movarin"));
        QCOMPARE(stops.size(), 1);
        QCOMPARE(stops.first().first().toBool(), true);  // the after-batch actions are skipped
        QVERIFY(!frmConverting->isVisible());
        QVERIFY(FrmMainForm->isEnabled());
        // A confirmed stop empties both bars and leaves the counter without a total.
        QCOMPARE(ProgressControl<QProgressBar>("ProgressBar1")->value(), 0);
        QCOMPARE(ProgressControl<QProgressBar>("pbTotal")->maximum(), 0);
        QCOMPARE(ProgressControl<QLabel>("lblPercent")->text(), QString("Current: 1, Total: ..."));
        // No process is looked up by its name: only the encoder this program
        // started would be stopped, and none runs.
        QCOMPARE(LogLines("Get Process id error."), 0);
    }

    void closeBoxStopsOnlyOnYes_data() {
        QTest::addColumn<bool>("yes");
        // Each row gives one answer to the single question a close asks.
        QTest::newRow("no") << false;
        QTest::newRow("yes") << true;
    }

    void closeBoxStopsOnlyOnYes() {
        QFETCH(bool, yes);
        OwnProcessesTable guard;
        ScriptedDialogs answers;
        answers.askYesNoAnswers = {yes};
        QSignalSpy stops(frmConverting, &TfrmConverting::StopAsked);
        FrmMainForm->setEnabled(false);
        frmConverting->show();
        // close() asks first, and the answer decides whether the dialog hides and StopAsked is
        // sent.
        frmConverting->close();
        QCOMPARE(answers.calls.size(), 1);
        QCOMPARE(answers.calls.first().text, QString("Are you sure to stop processing ?"));
        // On No the dialog stays, the only window that can show or stop the batch.
        QCOMPARE(frmConverting->isVisible(), !yes);
        QCOMPARE(stops.size(), yes ? 1 : 0);
        QCOMPARE(FrmMainForm->isEnabled(), yes);
        // only the Stop button skips the after-batch actions
        if (yes) QCOMPARE(stops.first().first().toBool(), false);
        // Hiding the dialog and enabling the main form undo the No case, so each row and each
        // later test start from the same windows.
        frmConverting->hide();
        FrmMainForm->setEnabled(true);
    }
};

// QTEST_MAIN is used because the dialog and main form are widgets and need an application object.
QTEST_MAIN(ProgressDialogTest)
#include "tst_progressDialog.moc"
