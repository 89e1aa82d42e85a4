// The progress dialog: what a refresh makes of a status text, the busy text,
// and the two ways of stopping a batch.
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTreeWidget>
#include <QtTest>

#include "Common/UnitCommonLib.h"
#include "Common/UnitCustomProc.h"
#include "Engine/UnitConverting.h"
#include "LogMessages.h"
#include "OwnProcessesTable.h"
#include "Platform/PictureButton.h"
#include "ScriptedDialogs.h"
#include "Shell/UnitConvert.h"
#include "StartedProgram.h"
#include "TempAppFolder.h"
#include "WindowControls.h"

class ProgressDialogTest : public QObject {
    Q_OBJECT

    TempAppFolder app;

    // The state a refresh finds in the middle of a batch of four files.
    static void MidBatch(int perFilePosition, int perFileMaximum) {
        CustomProc->CheckedCount = 4;
        CustomProc->FilesDone = 1;
        CustomProc->Duration = QString::number(perFileMaximum);
        CustomProc->RefreshCount = 1;
        ProgressControl<QProgressBar>("ProgressBar1")->setRange(0, perFileMaximum);
        ProgressControl<QProgressBar>("ProgressBar1")->setValue(perFilePosition);
        ProgressControl<QLineEdit>("edt1")->setText("edt1");
        ProgressControl<QLineEdit>("edt2")->setText("edt2");
    }

    static void Refresh(const QString& statusText) {
        frmConverting->SetStatusText(statusText);
        ProgressControl<QAction>("actRefreshProgress")->trigger();
    }

    int LogLines(const QString& message) const { return LogMessages(app.path()).count(message); }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(app.isValid());
        StartProgramWithoutSplash();
        for (int i = 0; i < 3; ++i)
            MainControl<QTreeWidget>("dxTreeSourceFileInfo")
                ->addTopLevelItem(new QTreeWidgetItem(QStringList{"True", "x"}));
    }

    void cleanupTestCase() { FreeProgram(); }

    void firstBlockOnlyShowsInTheStatusBar() {
        MidBatch(30, 60);
        CustomProc->RefreshCount = 0;
        ProgressControl<QLabel>("lblPersent")->setText("before");
        Refresh("frame= 250 q= 2.0 size= 100kB time= 10.00 bitrate= 80.0kbits/s\r");
        QCOMPARE(CustomProc->RefreshCount, 1);
        QCOMPARE(ProgressControl<QProgressBar>("ProgressBar1")->value(), 30);
        QCOMPARE(ProgressControl<QLabel>("lblPersent")->text(), QString("before"));
        QCOMPARE(frmConverting->findChild<QLabel*>("statStatePanel")->text(),
                 QString("frame= 250 q= 2.0 size= 100kB time= 10.00 bitrate= 80.0kbits/s"));
    }

    void batchBarFollowsThePreviousPerFileBar() {
        MidBatch(30, 60);
        Refresh("frame= 1000 q= 2.0 size= 100kB time= 40.00 bitrate= 80.0kbits/s\r");
        QCOMPARE(ProgressControl<QProgressBar>("pbTotal")->maximum(), 400);
        QCOMPARE(ProgressControl<QProgressBar>("pbTotal")->value(), 149);  // 30 * 100 div 61 + 100
        QCOMPARE(ProgressControl<QLabel>("lblPersent")->text(), QString("Current: 2 , Total: 4."));
        QCOMPARE(ProgressControl<QProgressBar>("ProgressBar1")->value(), 40);
    }

    void statusTextMovesThePerFileBar_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("duration");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("wholePart");
        const QString untouched = "edt1";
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
                                              << "60" << 30 << untouched << "edt2";
        QTest::newRow("too few audio fields") << "size= 1kB time= 2.00"
                                              << "60" << 30 << untouched << "edt2";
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
        QTest::newRow("beyond the end is full") << "size= 1kB time= 999.00 bitrate= 1"
                                                << "60" << 60 << " 999.00 bitrate"
                                                << " 999";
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
        CustomProc->Duration = duration;
        Refresh(text);
        QCOMPARE(ProgressControl<QProgressBar>("ProgressBar1")->value(), position);
        QCOMPARE(ProgressControl<QProgressBar>("ProgressBar1")->maximum(), 60);
        QCOMPARE(ProgressControl<QLineEdit>("edt1")->text(), field);
        QCOMPARE(ProgressControl<QLineEdit>("edt2")->text(), wholePart);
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
        SpinnerStep = previousStep;
        frmConverting->tmrChangingTimer();
        QCOMPARE(ProgressControl<QLabel>("lblInfo")->text(), text);
        QCOMPARE(SpinnerStep, previousStep == 5 ? 1 : previousStep + 1);
    }

    void showingResetsCounterAndBars() {
        CustomProc->CheckedCount = 4;
        CommonLib->ConvertParameter.InputFile = "/clips/holiday.avi";
        MidBatch(30, 60);
        SpinnerStep = 3;
        frmConverting->show();
        QCOMPARE(SpinnerStep, 0);
        QCOMPARE(ProgressControl<QLabel>("lblCurFileName")->text(), QString("/clips/holiday.avi"));
        QCOMPARE(ProgressControl<QLabel>("lblPersent")->text(), QString("Current: 1, Total: 4"));
        QCOMPARE(ProgressControl<QProgressBar>("ProgressBar1")->maximum(), 1);
        QCOMPARE(ProgressControl<QProgressBar>("ProgressBar1")->value(), 0);
        QCOMPARE(ProgressControl<QProgressBar>("pbTotal")->maximum(), 1);
        frmConverting->hide();
    }

    void stopButtonAsksThenStopsEverything() {
        OwnProcessesTable guard;
        ScriptedDialogs answers;
        answers.askYesNoAnswers = {false, true};
        CommonLib->ConvertParameter.EncoderFile = app.filePath("mxenc");
        CustomProc->StopRequested = false;
        CustomProc->RowIndex = 1;
        FrmMainForm->setEnabled(false);
        frmConverting->show();
        MidBatch(30, 60);

        ProgressControl<PictureButton>("btnStop")->click();  // No
        QVERIFY(frmConverting->isVisible());
        QCOMPARE(CustomProc->RowIndex, 1);
        QVERIFY(!CustomProc->StopRequested);

        QFile::remove(app.filePath("log.txt"));
        ProgressControl<PictureButton>("btnStop")->click();  // Yes
        QCOMPARE(answers.callsOf(ScriptedDialogs::Kind::AskYesNo).size(), 2);
        QCOMPARE(answers.calls.last().text, QString("Are you sure you want to stop the work ? "));
        QCOMPARE(answers.calls.last().caption, QString("Movarin"));
        QVERIFY(CustomProc->StopRequested);
        QVERIFY(!frmConverting->isVisible());
        QVERIFY(FrmMainForm->isEnabled());
        QCOMPARE(CustomProc->RowIndex, 3 + 10);
        QCOMPARE(ProgressControl<QProgressBar>("ProgressBar1")->value(), 0);
        QCOMPARE(ProgressControl<QProgressBar>("pbTotal")->maximum(), 0);
        QCOMPARE(ProgressControl<QLabel>("lblPersent")->text(), QString("Current: 1, Total: ..."));
        // No process is looked up by its name: only the encoder this program
        // started would be stopped, and none runs.
        QCOMPARE(LogLines("Get Process id error."), 0);
    }

    void closeBoxHidesWhateverTheAnswer_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("no") << false;
        QTest::newRow("yes") << true;
    }

    void closeBoxHidesWhateverTheAnswer() {
        QFETCH(bool, yes);
        OwnProcessesTable guard;
        ScriptedDialogs answers;
        answers.askYesNoAnswers = {yes};
        CustomProc->StopRequested = false;
        CustomProc->RowIndex = 1;
        FrmMainForm->setEnabled(false);
        frmConverting->show();
        frmConverting->close();
        QCOMPARE(answers.calls.size(), 1);
        QCOMPARE(answers.calls.first().text, QString("Are you sure to stop processing ?"));
        QVERIFY(!frmConverting->isVisible());
        QCOMPARE(CustomProc->RowIndex, yes ? 13 : 1);
        QCOMPARE(FrmMainForm->isEnabled(), yes);
        QVERIFY(!CustomProc->StopRequested);  // only the Stop button skips the after-batch actions
    }
};

QTEST_MAIN(ProgressDialogTest)
#include "tst_progressDialog.moc"
