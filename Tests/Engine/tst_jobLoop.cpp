// The job loop from end to end: real batches through ConvertAll with the real
// encoder and with scripted stand-ins, the two ways of stopping, the failure
// report, and the shutdown that ends the program.
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

#include "ChildTestRun.h"
#include "Common/UnitCommonLib.h"
#include "Common/UnitCustomProc.h"
#include "ConvertingProgram.h"
#include "Engine/OutputCheck.h"
#include "Engine/UnitConverting.h"
#include "FileBytes.h"
#include "LogMessages.h"
#include "MediaFixtures.h"
#include "Options/UnitOption.h"
#include "OwnProcessesTable.h"
#include "ScriptedDialogs.h"
#include "Shell/UnitConvert.h"
#include "SleepingStandins.h"
#include "TempAppFolder.h"
#include "WindowControls.h"

namespace {

void AddRow(const QString& path, bool checked, const QString& end) {
    MainControl<QTreeWidget>("dxTreeSourceFileInfo")
        ->addTopLevelItem(
            new QTreeWidgetItem({checked ? "True" : "False", path, "1 MB", end, "00:00:00", end, end}));
}

// Stops the batch from inside the job loop's wait, once the encoder runs.
void StopDuringTheWait(const std::function<void()>& stop) {
    QTimer::singleShot(6000, frmConverting, stop);
}

// Set to the system-actions file in the child that runs the shutdown batch.
const char* const ShutdownChild = "MOVARIN_JOBLOOP_SHUTDOWN_CHILD";
// Set in the child whose power-off request is refused.
const char* const RefusedShutdownChild = "MOVARIN_JOBLOOP_REFUSED_SHUTDOWN_CHILD";

// A clip the stand-in encoder hands over as its output.
QString FourSecondClip() {
    return TestClip("jobloop-4s.mp4", 4.0);
}

}  // namespace

class JobLoopTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TempAppFolder> app;
    std::unique_ptr<ConvertingProgram> program;
    std::unique_ptr<OwnProcessesTable> guard;
    std::unique_ptr<ScriptedDialogs> answers;

    QString OutFolder() const { return app->filePath("Out/"); }

    void InstallEncoder(const QString& program) {
        QFile::remove(app->filePath("encx"));
        QVERIFY(QFile::copy(program, app->filePath("encx")));
    }

    void InstallStandin(const QString& script) {
        InstallEncoder(STANDIN_ENCODER);
        qputenv("STANDIN_SCRIPT", script.toUtf8());
    }

    QStringList Messages() const { return LogMessages(app->path()); }

    QStringList MessagesStartingWith(const QString& start) const {
        QStringList matching;
        for (const QString& message : Messages())
            if (message.startsWith(start)) matching << message;
        return matching;
    }

    QStringList SystemActions() const {
        return QString::fromUtf8(ReadFileBytes(app->filePath("actions.log"))).split('\n', Qt::SkipEmptyParts);
    }

    QList<ScriptedDialogs::Call> Warnings() const {
        return answers->callsOf(ScriptedDialogs::Kind::MessageBox);
    }

    static void Convert() { CustomProc->ConvertAll(MainControl<QTreeWidget>("dxTreeSourceFileInfo")); }

private Q_SLOTS:
    void init() {
        app = std::make_unique<TempAppFolder>();
        QVERIFY(app->isValid());
        qputenv("MOVARIN_SYSTEM_ACTIONS_LOG", app->filePath("actions.log").toUtf8());
        program = std::make_unique<ConvertingProgram>(OutFolder(), true);
        guard = std::make_unique<OwnProcessesTable>();
        answers = std::make_unique<ScriptedDialogs>();
    }

    void cleanup() {
        QVERIFY(!frmConverting->isVisible());
        QVERIFY(FrmMainForm->isEnabled());
        QCOMPARE(guard->refusedKills, 0);
        answers.reset();
        guard.reset();
        program.reset();
        app.reset();
    }

    void emptyListOnlyWarns() {
        Convert();
        QCOMPARE(Warnings().size(), 1);
        QCOMPARE(Warnings().first().text,
                 QString("Please add media files you want to convert into the list."));
        QCOMPARE(Warnings().first().kind, 1);
        QVERIFY(SystemActions().isEmpty());
        QVERIFY(Messages().isEmpty());
    }

    void realEncoderConvertsTheCheckedRows() {
        // Long enough for the encoder to report several times.
        const QString clip = TestClip("jobloop-90s.avi", 90, "320x240");
        QVERIFY(!clip.isEmpty());
        const QString a = app->filePath("jobloop-a.avi");
        const QString b = app->filePath("jobloop-b.avi");
        const QString c = app->filePath("jobloop-c.avi");
        for (const QString& source : {a, b, c}) QVERIFY(QFile::copy(clip, source));
        InstallEncoder(REAL_ENCODER);
        AddRow(a, true, "00:01:30");
        AddRow(b, false, "00:01:30");
        AddRow(c, true, "00:01:30");
        QVERIFY(QDir().mkpath(OutFolder()));
        QVERIFY(WriteFileBytes(OutFolder() + "jobloop-c.txt", "taken"));
        int perFileMost = 0;
        int totalMost = 0;
        connect(ProgressControl<QProgressBar>("ProgressBar1"), &QProgressBar::valueChanged,
                [&](int v) { perFileMost = std::max(perFileMost, v); });
        connect(ProgressControl<QProgressBar>("pbTotal"), &QProgressBar::valueChanged,
                [&](int v) { totalMost = std::max(totalMost, v); });

        Convert();

        QCOMPARE(CustomProc->FilesDone, 2);
        QCOMPARE(CustomProc->CheckedCount, 2);
        const QString extension = CommonLib->ConvertParameter.OutputExt;
        const QString outA = OutFolder() + "jobloop-a" + extension;
        const QString outC = OutFolder() + "jobloop-c_1" + extension;
        QCOMPARE(OutputFault(outA, "90"), QString());
        QCOMPARE(OutputFault(outC, "90"), QString());
        QVERIFY(!QFile::exists(OutFolder() + "jobloop-b" + extension));

        const QStringList log = Messages();
        QCOMPARE(log.size(), 4);
        QCOMPARE(log.at(0), "Output directory " + OutFolder());
        QVERIFY(log.at(1).startsWith("parameter: " + CommonLib->ExeFolder + "encx -y -i \"" + a + "\""));
        QVERIFY(log.at(1).endsWith("\"" + outA + "\""));
        QCOMPARE(log.at(2), "Output directory " + OutFolder());
        QVERIFY(log.at(3).startsWith("parameter: " + CommonLib->ExeFolder + "encx -y -i \"" + c + "\""));
        QVERIFY(log.at(3).endsWith("\"" + outC + "\""));

        QVERIFY2(perFileMost > 0, "the per-file bar never moved");
        QVERIFY2(totalMost > 0, "the batch bar never moved");
        QCOMPARE(SystemActions(), QStringList{"openFolder\t" + OutFolder()});
        QVERIFY(Warnings().isEmpty());
    }

    void stopButtonEndsTheEncoderAndSkipsTheAfterBatchActions() {
        InstallStandin("progress:30:500");
        AddRow(app->filePath("one.avi"), true, "00:00:15");
        AddRow(app->filePath("two.avi"), true, "00:00:15");
        answers->askYesNoAnswers = {true};
        StopDuringTheWait([] { frmConverting->btnStop1Click(); });
        QElapsedTimer batch;
        batch.start();
        Convert();
        QVERIFY2(batch.elapsed() < 9000, "the encoder was not stopped");
        // Asked to end, it did: nothing was left to kill.
        QCOMPARE(guard->terminated.size(), 1);
        QVERIFY(guard->killed.isEmpty());
        QCOMPARE(MessagesStartingWith("parameter: ").size(), 1);
        QCOMPARE(CustomProc->FilesDone, 1);  // the stopped file still counts
        QVERIFY(!CustomProc->StopRequested);
        QVERIFY(SystemActions().isEmpty());
        QVERIFY(Warnings().isEmpty());  // a stopped file is no failure
        QVERIFY(MessagesStartingWith("Conversion failed").isEmpty());

        // The next batch does its after-batch actions again.
        for (int row = 0; row < 2; ++row)
            MainControl<QTreeWidget>("dxTreeSourceFileInfo")->topLevelItem(row)->setText(0, "False");
        Convert();
        QCOMPARE(SystemActions().size(), 1);
    }

    void stopBeforeTheEncoderStartsStartsNone() {
        // Handled when the pause before the first start ends: no encoder may
        // start for a batch the user has stopped.
        InstallStandin("args:" + app->filePath("started.txt"));
        AddRow(app->filePath("one.avi"), true, "00:00:15");
        answers->askYesNoAnswers = {true};
        QTimer::singleShot(500, frmConverting, [] { frmConverting->btnStop1Click(); });
        QElapsedTimer batch;
        batch.start();
        Convert();
        QVERIFY(batch.elapsed() < 4000);
        QVERIFY(!QFile::exists(app->filePath("started.txt")));
        QCOMPARE(MessagesStartingWith("parameter: ").size(), 1);
        QVERIFY(SystemActions().isEmpty());
        QVERIFY(Warnings().isEmpty());
    }

    // Each file waits 2 s before its encoder starts and 3 s after, also when
    // the encoder has nothing to do.
    void everyFileWaitsBothPauses() {
        InstallStandin("args:" + app->filePath("started.txt"));
        AddRow(app->filePath("one.avi"), true, "00:00:15");
        bool startedInFirstPause = true;
        QTimer::singleShot(1500, frmConverting,
                           [&] { startedInFirstPause = QFile::exists(app->filePath("started.txt")); });
        QElapsedTimer batch;
        batch.start();
        Convert();
        QVERIFY2(batch.elapsed() >= 5000, qPrintable(QString::number(batch.elapsed())));
        QVERIFY(!startedInFirstPause);
        QVERIFY(QFile::exists(app->filePath("started.txt")));
    }

    void closeBoxStopStillRunsTheAfterBatchActions() {
        InstallStandin("progress:30:500");
        AddRow(app->filePath("one.avi"), true, "00:00:15");
        AddRow(app->filePath("two.avi"), true, "00:00:15");
        answers->askYesNoAnswers = {true};
        StopDuringTheWait([] { frmConverting->close(); });
        Convert();
        QCOMPARE(guard->terminated.size(), 1);
        QCOMPARE(MessagesStartingWith("parameter: ").size(), 1);
        QCOMPARE(SystemActions(), QStringList{"openFolder\t" + OutFolder()});
        QVERIFY(Warnings().isEmpty());
    }

    void failedFileIsReported_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("encoderPresent");
        QTest::addColumn<QString>("reason");
        const QString half = TestClip("jobloop-half.mp4", 2.0);
        QTest::newRow("exit status") << "err:cannot open\\n;exit:1" << true
                                     << "the encoder ended with exit status 1";
        QTest::newRow("half the length") << "copy:" + half << true << "the output is 2.0";
        QTest::newRow("no output") << "exit:0" << true << "no output file was written";
        QTest::newRow("unreadable output")
            << "copy:" STANDIN_ENCODER << true << "the output file cannot be read";
        QTest::newRow("missing encoder") << "" << false << "the encoder could not be started";
    }

    void failedFileIsReported() {
        QFETCH(QString, script);
        QFETCH(bool, encoderPresent);
        QFETCH(QString, reason);
        if (encoderPresent) InstallStandin(script);
        const QString source = app->filePath("clip.avi");
        AddRow(source, true, "00:00:04");
        Convert();
        QCOMPARE(CustomProc->FilesDone, 1);
        const QStringList failed = MessagesStartingWith("Conversion failed: ");
        QCOMPARE(failed.size(), 1);
        QVERIFY2(failed.first().startsWith("Conversion failed: " + source + " -> " + reason),
                 qPrintable(failed.first()));
        QCOMPARE(Warnings().size(), 1);
        QCOMPARE(Warnings().first().kind, 1);
        QVERIFY2(Warnings().first().text.contains("clip.avi: " + reason),
                 qPrintable(Warnings().first().text));
        QCOMPARE(SystemActions().size(), 1);  // the folder is still shown
    }

    void failuresAreListedOnceAndTheBatchGoesOn() {
        InstallStandin("exit:1");
        AddRow(app->filePath("first.avi"), true, "00:00:04");
        AddRow(app->filePath("second.avi"), true, "00:00:04");
        Convert();
        QCOMPARE(CustomProc->FilesDone, 2);
        QCOMPARE(MessagesStartingWith("parameter: ").size(), 2);
        QCOMPARE(MessagesStartingWith("Conversion failed: ").size(), 2);
        QCOMPARE(Warnings().size(), 1);
        QVERIFY(Warnings().first().text.contains("first.avi: "));
        QVERIFY(Warnings().first().text.contains("second.avi: "));
    }

    // A cut dragged past the end of the source asks for more than it holds:
    // the output is judged against what the source can give.
    void cutPastTheSourceEndIsJudgedByTheSource() {
        const QString source = app->filePath("short.mp4");
        QVERIFY(QFile::copy(FourSecondClip(), source));
        InstallStandin("copy:" + FourSecondClip());
        AddRow(source, true, "00:00:06");
        Convert();
        QVERIFY2(MessagesStartingWith("Conversion failed").isEmpty(),
                 qPrintable(MessagesStartingWith("Conversion failed").join('\n')));
        QVERIFY(Warnings().isEmpty());
    }

    // Another process named like the encoder, not started by this batch,
    // neither holds the batch up nor is stopped with it.
    void otherEncodersAreNeitherAwaitedNorStopped() {
        SleepingStandins others;
        QVERIFY(QDir().mkpath(app->filePath("other")));
        QVERIFY(others.startAs(app->filePath("other/encx")) != 0);
        QProcess* other = others.started.first();
        InstallStandin("copy:" + FourSecondClip());
        AddRow(app->filePath("one.avi"), true, "00:00:04");
        QElapsedTimer batch;
        batch.start();
        Convert();
        // The sleeper sleeps 30 s; a batch that waited for it would last as long.
        QVERIFY2(batch.elapsed() < 20000, qPrintable(QString::number(batch.elapsed())));
        QVERIFY(Warnings().isEmpty());
        QCOMPARE(other->state(), QProcess::Running);

        InstallStandin("progress:30:500");
        answers->askYesNoAnswers = {true};
        StopDuringTheWait([] { frmConverting->btnStop1Click(); });
        Convert();
        QCOMPARE(other->state(), QProcess::Running);
        QVERIFY(!guard->terminated.contains(other->processId()));
        QVERIFY(!guard->killed.contains(other->processId()));
        others.endAll();
    }

    // Stop asks the encoder to end and kills it only when it will not; what
    // the stopped file left in the output folder goes, so only complete
    // files stay there.
    void stopAsksFirstAndLeavesOnlyCompleteFiles_data() {
        QTest::addColumn<QString>("onRequest");
        QTest::addColumn<bool>("killed");
        QTest::newRow("ends when asked") << "onterm:" << false;
        QTest::newRow("ignores the request") << "ignoreterm" << true;
    }
    void stopAsksFirstAndLeavesOnlyCompleteFiles() {
        QFETCH(QString, onRequest);
        QFETCH(bool, killed);
        const QString mark = app->filePath("asked.txt");
        InstallStandin((onRequest == "onterm:" ? onRequest + mark : onRequest) + ";copy:" + FourSecondClip() +
                       ";progress:30:500");
        QVERIFY(QDir().mkpath(OutFolder()));
        QVERIFY(WriteFileBytes(OutFolder() + ".one.mp4.converting", "partial"));
        AddRow(app->filePath("one.avi"), true, "00:00:15");
        answers->askYesNoAnswers = {true};
        StopDuringTheWait([] { frmConverting->btnStop1Click(); });
        Convert();
        QCOMPARE(guard->terminated.size(), 1);
        QCOMPARE(guard->killed.size(), killed ? 1 : 0);
        QCOMPARE(QFile::exists(mark), !killed);
        QCOMPARE(QDir(OutFolder()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // The pauses pass in the event loop: the dialog answers within a fifth
    // of a second at any moment, and a file converted within the pauses
    // still shows a full per-file bar.
    void dialogAnswersDuringThePauses() {
        InstallStandin("copy:" + FourSecondClip());
        AddRow(app->filePath("one.avi"), true, "00:00:04");
        int perFileMost = 0;
        connect(ProgressControl<QProgressBar>("ProgressBar1"), &QProgressBar::valueChanged,
                [&](int v) { perFileMost = std::max(perFileMost, v); });
        QElapsedTimer batch;
        QList<qint64> lateness;
        for (const int at : {500, 1900, 2500, 4500})
            QTimer::singleShot(at, Qt::PreciseTimer, frmConverting,
                               [&, at] { lateness << batch.elapsed() - at; });
        batch.start();
        Convert();
        QCOMPARE(lateness.size(), 4);
        for (const qint64 late : lateness) QVERIFY2(late < 200, qPrintable(QString::number(late)));
        QCOMPARE(perFileMost, 4);
    }

    // An error with one file (here a start time that is no time) fails that
    // file with the error's text; the batch goes on and ends as usual.
    void errorInAFileFailsItAndTheBatchGoesOn() {
        InstallStandin("copy:" + FourSecondClip());
        const QString first = app->filePath("first.avi");
        const QString second = app->filePath("second.avi");
        AddRow(first, true, "00:00:04");
        MainControl<QTreeWidget>("dxTreeSourceFileInfo")
            ->addTopLevelItem(new QTreeWidgetItem(
                {"True", second, "1 MB", "00:00:04", "00:x1:00", "00:00:04", "00:00:04"}));
        Convert();
        QCOMPARE(CustomProc->FilesDone, 2);
        QCOMPARE(Warnings().size(), 1);
        QVERIFY2(Warnings().first().text.contains("second.avi: 'x1' is not a valid integer value"),
                 qPrintable(Warnings().first().text));
        QVERIFY(!Warnings().first().text.contains("first.avi"));
        QCOMPARE(MessagesStartingWith("Conversion failed: "),
                 QStringList{"Conversion failed: " + second + " -> 'x1' is not a valid integer value"});
        QCOMPARE(SystemActions().size(), 1);  // the folder is still shown
    }

    // A power-off the system refuses is told to the user, and the program
    // goes on. The recorder cannot write into a folder that is not there,
    // which is how the refusal is made here.
    void refusedPowerOffIsShownAndTheProgramGoesOn() {
        if (qEnvironmentVariableIsSet(RefusedShutdownChild)) {
            qputenv("MOVARIN_SYSTEM_ACTIONS_LOG", app->filePath("missing/actions.log").toUtf8());
            AddRow(app->filePath("clip.avi"), false, "00:00:04");
            MainControl<QCheckBox>("chkShutdown")->setChecked(true);
            Convert();
            QCOMPARE(Warnings().size(), 1);
            QVERIFY2(Warnings().first().text.startsWith("The computer could not be switched off"),
                     qPrintable(Warnings().first().text));
            return;
        }
        QProcessEnvironment environment;
        environment.insert(RefusedShutdownChild, "1");
        const ChildTestRun child = RunCurrentTestInChild(environment, 30000);
        QVERIFY(child.finished);
        QVERIFY(!child.crashed);
        QVERIFY2(child.reportedResults(), "the program ended after a refused power-off");
        QVERIFY2(child.exitCode == 0, child.output.constData());
    }

    void shutdownEndsTheProgramAtOnce() {
        if (qEnvironmentVariableIsSet(ShutdownChild)) {
            // The power-off is only ever recorded, into the file the parent reads.
            qputenv("MOVARIN_SYSTEM_ACTIONS_LOG", qgetenv(ShutdownChild));
            QVERIFY(!qEnvironmentVariableIsEmpty("MOVARIN_SYSTEM_ACTIONS_LOG"));
            AddRow(app->filePath("clip.avi"), false, "00:00:04");
            MainControl<QCheckBox>("chkShutdown")->setChecked(true);
            Convert();
            QFAIL("the program went on after the power-off request");
        }
        const QString actions = app->filePath("child-actions.log");
        QProcessEnvironment environment;
        environment.insert(ShutdownChild, actions);
        const ChildTestRun child = RunCurrentTestInChild(environment, 30000);
        QVERIFY(child.finished);
        QVERIFY(!child.crashed);
        QCOMPARE(child.exitCode, 0);
        QVERIFY(!child.reportedResults());
        // Nothing was built: the folder of the last command line is empty.
        QCOMPARE(QString::fromUtf8(ReadFileBytes(actions)).split('\n', Qt::SkipEmptyParts),
                 QStringList({"openFolder\t", "powerOff"}));
    }
};

QTEST_MAIN(JobLoopTest)
#include "tst_jobLoop.moc"
