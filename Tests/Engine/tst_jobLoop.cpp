// The job loop from end to end: real batches through ConvertAll with the real
// encoder and with scripted stand-ins, the two ways of stopping, the failure
// report, and the shutdown that ends the program.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>
#include <cmath>
#include <memory>

#include "BatchFixture.h"
#include "ChildTestRun.h"
#include "Common/TextRules.h"
#include "Common/UnitCommonLib.h"
#include "Common/UtilityObjects.h"
#include "Engine/JobLoop.h"
#include "Engine/UnitConverting.h"
#include "FileBytes.h"
#include "LogMessages.h"
#include "MediaFixtures.h"
#include "Options/ConfigFiles.h"
#include "Options/ProfileFiles.h"
#include "Options/UnitOption.h"
#include "ProbedMedia.h"
#include "Shell/UnitConvert.h"
#include "SleepingStandins.h"
#include "WindowControls.h"

namespace {

void AddRow(const QString& path, bool checked, const QString& end, const QString& start = "00:00:00") {
    MainControl<QTreeWidget>("dxTreeSourceFileInfo")
        ->addTopLevelItem(
            new QTreeWidgetItem({checked ? "True" : "False", path, "1 MB", end, start, end, end}));
}

// Stops the batch from inside the job loop's wait, once the encoder runs.
void StopDuringTheWait(const std::function<void()>& stop) {
    QTimer::singleShot(6000, frmConverting, stop);
}

// Set to the system-actions file in the child that runs the shutdown batch.
const char* const ShutdownChild = "MOVARIN_JOBLOOP_SHUTDOWN_CHILD";
// Set in the child whose power-off request is refused.
const char* const RefusedShutdownChild = "MOVARIN_JOBLOOP_REFUSED_SHUTDOWN_CHILD";
// Set in the child whose rows are all unticked.
const char* const NothingTickedChild = "MOVARIN_JOBLOOP_NOTHING_TICKED_CHILD";
// Set to the program folder two twin children share, and to the source each
// of them converts into its output folder.
const char* const TwinFolder = "MOVARIN_JOBLOOP_TWIN_FOLDER";
const char* const TwinSource = "MOVARIN_JOBLOOP_TWIN_SOURCE";

// A 4 s RealMedia clip whose every picture is `colour`.
QString PlainRealMediaClip(const QString& colour) {
    return MediaFixture(
        "jobloop-" + colour + ".rm",
        {"-f", "lavfi", "-i", "color=c=" + colour + ":s=160x120:r=25:d=4", "-f", "lavfi", "-i",
         "sine=frequency=440:sample_rate=44100:duration=4", "-shortest", "-c:v", "rv20", "-c:a", "ac3"});
}

// A clip the stand-in encoder hands over as its output, or a readable source,
// of `seconds` as the outside probe measures it: a row about a length must
// not rest on the fixture tool's word for it.
QString ClipOf(double seconds) {
    const QString clip = TestClip(QString("jobloop-%1s.mp4").arg(seconds), seconds);
    const ProbedMedia probed = ProbeWithFfprobe(clip);
    return std::abs(probed.seconds - seconds) < 0.01 ? clip : QString();
}

// What the progress dialog showed whenever one of its bars moved.
struct ProgressSample {
    QString counter;
    int perFile, perFileMaximum, total, totalMaximum;
    QString timeLeft;
};

class ProgressRecorder : public QObject {
public:
    QList<ProgressSample> samples;

    ProgressRecorder() {
        for (auto* bar : {perFile, total})
            connect(bar, &QProgressBar::valueChanged, this, &ProgressRecorder::Take);
    }

private:
    QProgressBar* perFile = ProgressControl<QProgressBar>("ProgressBar1");
    QProgressBar* total = ProgressControl<QProgressBar>("pbTotal");

    void Take() {
        samples.append({ProgressControl<QLabel>("lblPercent")->text(), perFile->value(), perFile->maximum(),
                        total->value(), total->maximum(), ProgressControl<QLabel>("lblTimeLeft")->text()});
    }
};

}  // namespace

class JobLoopTest : public QObject {
    Q_OBJECT

    std::unique_ptr<BatchFixture> fixture;

    // The program folder is the test's own, or the one a twin child shares.
    static QString OutFolder() { return BatchFixture::OutFolder(); }

    void InstallEncoder(const QString& program) {
        QFile::remove(fixture->app.filePath("encx"));
        QVERIFY(QFile::copy(program, fixture->app.filePath("encx")));
    }

    void InstallStandin(const QString& script) {
        InstallEncoder(STANDIN_ENCODER);
        qputenv("STANDIN_SCRIPT", script.toUtf8());
    }

    QStringList Messages() const { return LogMessages(fixture->app.path()); }

    QStringList MessagesStartingWith(const QString& start) const {
        QStringList matching;
        for (const QString& message : Messages())
            if (message.startsWith(start)) matching << message;
        return matching;
    }

    QStringList SystemActions() const {
        return QString::fromUtf8(ReadFileBytes(fixture->app.filePath("actions.log")))
            .split('\n', Qt::SkipEmptyParts);
    }

    QList<ScriptedDialogs::Call> Warnings() const {
        return fixture->answers.callsOf(ScriptedDialogs::Kind::MessageBox);
    }

    static void Convert() { FrmMainForm->btnConvertClick(); }

    // Runs the current test again in a child with `variable` set: it passes
    // there, and its program is still running when the test function returns.
    static void PassesInAChildThatGoesOn(const char* variable, const char* endedTooSoon) {
        QProcessEnvironment environment;
        environment.insert(variable, "1");
        const ChildTestRun child = RunCurrentTestInChild(environment, 30000);
        QVERIFY(child.finished);
        QVERIFY(!child.crashed);
        QVERIFY2(child.reportedResults(), endedTooSoon);
        QVERIFY2(child.exitCode == 0, child.output.constData());
    }
    static const TBatch& LastBatch() { return *FrmMainForm->Batch(); }
    // The extension of the last file's output, dot included.
    static QString OutputExt() { return "." + QFileInfo(LastBatch().Request().Output).suffix(); }

private Q_SLOTS:
    void init() {
        fixture = std::make_unique<BatchFixture>(true, qEnvironmentVariable(TwinFolder));
        QVERIFY(fixture->app.isValid());
    }

    void cleanup() {
        QVERIFY(!frmConverting->isVisible());
        QVERIFY(FrmMainForm->isEnabled());
        QCOMPARE(fixture->guard.refusedKills, 0);
        fixture.reset();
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

    // A batch of two files with the real encoder: both outputs are whole, as
    // an outside probe measures them; the dialog counted both files, each
    // file's bar ran to its end, and the batch bar stood at 100 a file done.
    void realEncoderConvertsTheCheckedRows() {
        // Long enough for the encoder to report several times.
        const QString clip = TestClip("jobloop-90s.avi", 90, "320x240");
        QVERIFY(!clip.isEmpty());
        const QString a = fixture->app.filePath("jobloop-a.avi");
        const QString b = fixture->app.filePath("jobloop-b.avi");
        const QString c = fixture->app.filePath("jobloop-c.avi");
        for (const QString& source : {a, b, c}) QVERIFY(QFile::copy(clip, source));
        InstallEncoder(REAL_ENCODER);
        AddRow(a, true, "00:01:30");
        AddRow(b, false, "00:01:30");
        AddRow(c, true, "00:01:30");
        QVERIFY(QDir().mkpath(OutFolder()));
        QVERIFY(WriteFileBytes(OutFolder() + "jobloop-c.txt", "taken"));
        const ProgressRecorder recorder;
        const QList<ProgressSample>& progress = recorder.samples;

        Convert();

        QCOMPARE(LastBatch().FilesDone(), 2);
        QCOMPARE(LastBatch().CheckedCount(), 2);
        const QString extension = OutputExt();
        const QString outA = OutFolder() + "jobloop-a" + extension;
        const QString outC = OutFolder() + "jobloop-c_1" + extension;
        for (const QString& output : {outA, outC}) {
            const ProbedMedia probed = ProbeWithFfprobe(output);
            QVERIFY2(probed.readable && probed.video && probed.audio, qPrintable(output));
            QVERIFY2(std::abs(probed.seconds - 90) < 0.5, qPrintable(QString::number(probed.seconds)));
        }
        QVERIFY(!QFile::exists(OutFolder() + "jobloop-b" + extension));

        // The line as built, then the line the encoder is started with: on
        // the name chosen at the start, and refusing to replace a file.
        const QStringList log = Messages();
        QCOMPARE(log.size(), 6);
        for (const auto& [first, source, output] : {std::tuple{0, a, outA}, std::tuple{3, c, outC}}) {
            QCOMPARE(log.at(first), "Output directory " + OutFolder());
            QVERIFY(log.at(first + 1).startsWith("parameter: " + CommonLib->ExeFolder + "encx -y -i \"" +
                                                 source + "\""));
            QVERIFY(log.at(first + 1).endsWith("\"" + output + "\""));
            QVERIFY(log.at(first + 2).startsWith("start: " + CommonLib->ExeFolder + "encx -i \"" + source +
                                                 "\""));
            QVERIFY(log.at(first + 2).endsWith("\"" + output + "\""));
        }

        const QStringList files{"Current: 1 , Total: 2.", "Current: 2 , Total: 2."};
        QStringList counters;
        for (const ProgressSample& sample : progress)
            if (counters.isEmpty() || counters.last() != sample.counter) counters << sample.counter;
        QVERIFY2(counters.indexOf(files.at(0)) >= 0 &&
                     counters.indexOf(files.at(0)) < counters.indexOf(files.at(1)),
                 qPrintable(counters.join(" | ")));
        for (const QString& file : files) {
            bool moved = false;
            bool ended = false;
            for (const ProgressSample& sample : progress) {
                if (sample.counter != file) continue;
                moved = moved || (sample.perFile > 0 && sample.perFile < 90);
                ended = ended || (sample.perFile == 90 && sample.perFileMaximum == 90);
            }
            QVERIFY2(moved, qPrintable("the per-file bar did not follow the encoder: " + file));
            QVERIFY2(ended, qPrintable("the per-file bar did not reach its end: " + file));
        }
        // The batch bar counts 100 a file: from 100 on once the first is done.
        int totalMost = 0;
        for (const ProgressSample& sample : progress) {
            QVERIFY2(sample.total <= 200 && sample.totalMaximum <= 200,
                     qPrintable(QString::number(sample.total)));
            if (sample.counter == files.at(1))
                QVERIFY2(sample.total >= 100, qPrintable(QString::number(sample.total)));
            totalMost = std::max(totalMost, sample.total);
        }
        QVERIFY2(totalMost >= 100, qPrintable(QString::number(totalMost)));
        // The time left shows once the encoder has a pace, with the second
        // file's cut and pauses in it, and shrinks towards the end.
        QList<int64_t> left;
        for (const ProgressSample& sample : progress)
            if (sample.timeLeft.startsWith("Time left: "))
                left << Text::LenientClockSeconds(sample.timeLeft.mid(QString("Time left: ").size()));
        QVERIFY2(left.size() >= 2, qPrintable(QString::number(left.size())));
        QVERIFY2(left.first() > left.last() && left.last() <= 30,
                 qPrintable(QString("%1 ... %2").arg(left.first()).arg(left.last())));
        // Someone watched a batch without failures: the desktop is not told.
        QCOMPARE(SystemActions(), QStringList{"openFolder\t" + OutFolder()});
        QVERIFY(Warnings().isEmpty());
    }

    void stopButtonEndsTheEncoderAndSkipsTheAfterBatchActions() {
        InstallStandin("progress:30:500");
        AddRow(fixture->app.filePath("one.avi"), true, "00:00:15");
        AddRow(fixture->app.filePath("two.avi"), true, "00:00:15");
        fixture->answers.askYesNoAnswers = {true};
        StopDuringTheWait([] { frmConverting->btnStopClick(); });
        QElapsedTimer batch;
        batch.start();
        Convert();
        QVERIFY2(batch.elapsed() < 9000, "the encoder was not stopped");
        // Asked to end, it did: nothing was left to kill.
        QCOMPARE(fixture->guard.terminated.size(), 1);
        QVERIFY(fixture->guard.killed.isEmpty());
        QCOMPARE(MessagesStartingWith("parameter: ").size(), 1);
        QCOMPARE(LastBatch().FilesDone(), 1);  // the stopped file still counts
        QVERIFY(!LastBatch().StopRequested());
        QVERIFY(SystemActions().isEmpty());
        QVERIFY(Warnings().isEmpty());  // a stopped file is no failure
        QVERIFY(MessagesStartingWith("Conversion failed").isEmpty());

        // The next batch does its after-batch actions again.
        InstallStandin("exit:0");
        MainControl<QTreeWidget>("dxTreeSourceFileInfo")->topLevelItem(1)->setText(0, "False");
        Convert();
        // Its file fails, which the desktop may be told as well.
        QVERIFY2(SystemActions().contains("openFolder\t" + OutFolder()),
                 qPrintable(SystemActions().join('|')));
    }

    void stopBeforeTheEncoderStartsStartsNone() {
        // Handled when the pause before the first start ends: no encoder may
        // start for a batch the user has stopped.
        InstallStandin("args:" + fixture->app.filePath("started.txt"));
        AddRow(fixture->app.filePath("one.avi"), true, "00:00:15");
        fixture->answers.askYesNoAnswers = {true};
        QTimer::singleShot(500, frmConverting, [] { frmConverting->btnStopClick(); });
        QElapsedTimer batch;
        batch.start();
        Convert();
        QVERIFY(batch.elapsed() < 4000);
        QVERIFY(!QFile::exists(fixture->app.filePath("started.txt")));
        QCOMPARE(MessagesStartingWith("parameter: ").size(), 1);
        QVERIFY(SystemActions().isEmpty());
        QVERIFY(Warnings().isEmpty());
    }

    // Each file waits 2 s before its encoder starts and 3 s after, also when
    // the encoder has nothing to do.
    void everyFileWaitsBothPauses() {
        InstallStandin("args:" + fixture->app.filePath("started.txt"));
        AddRow(fixture->app.filePath("one.avi"), true, "00:00:15");
        bool startedInFirstPause = true;
        QTimer::singleShot(1500, frmConverting, [&] {
            startedInFirstPause = QFile::exists(fixture->app.filePath("started.txt"));
        });
        QElapsedTimer batch;
        batch.start();
        Convert();
        QVERIFY2(batch.elapsed() >= 5000, qPrintable(QString::number(batch.elapsed())));
        QVERIFY(!startedInFirstPause);
        QVERIFY(QFile::exists(fixture->app.filePath("started.txt")));
    }

    // The desktop is told how a batch went when nobody was looking at the
    // program as it ended, or when a file failed; the notification's action
    // shows the output folder.
    void batchEndIsToldWhenNobodyWatchesOrAFileFailed_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("away");
        QTest::addColumn<QString>("notice");  // empty: none
        const QString four = ClipOf(4);
        QTest::newRow("watched, converted") << "copy:" + four << false << QString();
        QTest::newRow("away, converted")
            << "copy:" + four << true << "Conversion finished\t1 file converted.";
        QTest::newRow("watched, failed")
            << "exit:1" << false << "Conversion finished with failures\tNo file converted, 1 failed.";
    }

    void batchEndIsToldWhenNobodyWatchesOrAFileFailed() {
        QFETCH(QString, script);
        QFETCH(bool, away);
        QFETCH(QString, notice);
        QVERIFY(!script.endsWith("copy:"));  // the clip was made and measured
        InstallStandin(script);
        AddRow(fixture->app.filePath("clip.mp4"), true, "00:00:04");
        QVERIFY(QFile::copy(ClipOf(4), fixture->app.filePath("clip.mp4")));
        // The user turns to another program while the encoder runs.
        if (away) QTimer::singleShot(2500, frmConverting, [] { QApplication::setActiveWindow(nullptr); });
        Convert();
        QStringList expected{"openFolder\t" + OutFolder()};
        if (!notice.isEmpty()) expected << "notify\t" + notice + "\t" + OutFolder();
        QCOMPARE(SystemActions(), expected);
    }

    // The dialog leaves the bars alone on a file's first block and places
    // them by the files done, so the batch numbers each file's blocks from 1
    // and a new batch counts its files from 0: figures carried over from the
    // file or the batch before would move the bars on stale numbers.
    void blocksAndFilesAreCountedAfresh() {
        InstallStandin("progress:3:200");
        AddRow(fixture->app.filePath("first.avi"), true, "00:00:04");
        AddRow(fixture->app.filePath("second.avi"), true, "00:00:04");
        // Per file of each batch: the block numbers and the files done.
        QList<QList<int>> blocks;
        QList<int> filesDone;
        // The dialog announces each file as it shows; by then the file's
        // batch exists and no block of the file has come.
        const TBatch* listened = nullptr;
        const QMetaObject::Connection shown =
            connect(frmConverting, &TfrmConverting::BatchRunning, this, [&](bool running) {
                if (!running) return;
                const TBatch* batch = FrmMainForm->Batch();
                filesDone.append(batch->FilesDone());
                blocks.append(QList<int>());
                if (batch == listened) return;
                listened = batch;
                connect(batch, &TBatch::Progress, this, [&](const QString&, const TBatchFigures& figures) {
                    blocks.last().append(figures.RefreshCount);
                });
            });
        Convert();
        Convert();
        disconnect(shown);

        QCOMPARE(filesDone, (QList<int>{0, 1, 0, 1}));
        for (const QList<int>& file : blocks) {
            QVERIFY2(!file.isEmpty(), "a file's blocks were not handed over");
            for (int i = 0; i < file.size(); ++i) QCOMPARE(file.at(i), i + 1);
        }
    }

    void closeBoxStopStillRunsTheAfterBatchActions() {
        InstallStandin("progress:30:500");
        AddRow(fixture->app.filePath("one.avi"), true, "00:00:15");
        AddRow(fixture->app.filePath("two.avi"), true, "00:00:15");
        fixture->answers.askYesNoAnswers = {true};
        StopDuringTheWait([] { frmConverting->close(); });
        Convert();
        QCOMPARE(fixture->guard.terminated.size(), 1);
        QCOMPARE(MessagesStartingWith("parameter: ").size(), 1);
        QCOMPARE(SystemActions(), QStringList{"openFolder\t" + OutFolder()});
        QVERIFY(Warnings().isEmpty());
    }

    // The rows with a readable source convert a 4 s clip; the others name a
    // source that is not there, so the output is judged against the cut.
    void failedFileIsReported_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("encoderPresent");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("reason");
        const QString missing;
        const QString four = ClipOf(4);
        const QString zero = "00:00:00";
        const QString cutEnd = "00:00:04";
        QTest::newRow("exit status") << "exit:1" << true << missing << zero << cutEnd
                                     << "the encoder ended with exit status 1";
        QTest::newRow("plain message")
            << "err:cannot open\\n;exit:1" << true << missing << zero << cutEnd << "cannot open";
        QTest::newRow("named reason after status lines")
            << "progress:2:10;err:encx: the length given with -t must be more than 0 seconds\\n;exit:1"
            << true << missing << zero << cutEnd << "the length given with -t must be more than 0 seconds";
        QTest::newRow("status line after the message")
            << "err:encx: a warning\\n;progress:1:10;exit:1" << true << missing << zero << cutEnd
            << "the encoder ended with exit status 1";
        QTest::newRow("message, then killed") << "err:encx: a warning\\n;signal:9" << true << missing << zero
                                              << cutEnd << "the encoder ended by signal 9";
        QTest::newRow("half the length") << "copy:" + ClipOf(2) << true << missing << zero << cutEnd
                                         << "the output is 2.00 s long, 4 s were asked";
        QTest::newRow("no output") << "exit:0" << true << missing << zero << cutEnd
                                   << "no output file was written";
        QTest::newRow("unreadable output") << "copy:" STANDIN_ENCODER << true << missing << zero << cutEnd
                                           << "the output file cannot be read";
        QTest::newRow("missing encoder")
            << "" << false << missing << zero << cutEnd << "the encoder could not be started";
        QTest::newRow("3.4 s of a 4 s cut") << "copy:" + ClipOf(3.4) << true << four << zero << cutEnd
                                            << "the output is 3.40 s long, 4 s were asked";
        QTest::newRow("1 s of the 2 s after a start at 2 s")
            << "copy:" + ClipOf(1) << true << four << "00:00:02"
            << "00:00:06"
            << "the output is 1.00 s long, 2 s were asked";
        QTest::newRow("whole output, exit status 1") << "copy:" + four + ";exit:1" << true << four << zero
                                                     << cutEnd << "the encoder ended with exit status 1";
        QTest::newRow("whole output, killed") << "copy:" + four + ";signal:9" << true << four << zero
                                              << cutEnd << "the encoder ended by signal 9";
    }

    void failedFileIsReported() {
        QFETCH(QString, script);
        QFETCH(bool, encoderPresent);
        QFETCH(QString, source);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, reason);
        QVERIFY(!script.contains("copy:;"));  // every clip was made and measured
        if (encoderPresent) InstallStandin(script);
        if (!source.isEmpty()) {
            QVERIFY(QFile::copy(source, fixture->app.filePath("clip.mp4")));
            source = fixture->app.filePath("clip.mp4");
        } else {
            source = fixture->app.filePath("clip.avi");
        }
        AddRow(source, true, end, start);
        Convert();
        QCOMPARE(LastBatch().FilesDone(), 1);
        const QStringList failed = MessagesStartingWith("Conversion failed: ");
        QCOMPARE(failed.size(), 1);
        QVERIFY2(failed.first().startsWith("Conversion failed: " + source + " -> " + reason),
                 qPrintable(failed.first()));
        QCOMPARE(Warnings().size(), 1);
        QCOMPARE(Warnings().first().kind, 1);
        QVERIFY2(Warnings().first().text.contains(QFileInfo(source).fileName() + ": " + reason),
                 qPrintable(Warnings().first().text));
        // The folder is still shown; then the desktop is told of the failure.
        QCOMPARE(SystemActions().size(), 2);
        QCOMPARE(SystemActions().first(), "openFolder\t" + OutFolder());
        QVERIFY(SystemActions().last().startsWith("notify\tConversion finished with failures\t"));
    }

    // A source moved away after it was added: the real encoder's own reason
    // is what the user reads, and the other files still convert.
    void movedSourceFailsWithTheEncodersReason() {
        const QString clip = TestClip("jobloop-4s.avi", 4);
        QVERIFY(!clip.isEmpty());
        const QString moved = fixture->app.filePath("moved.avi");
        const QString kept = fixture->app.filePath("kept.avi");
        for (const QString& source : {moved, kept}) QVERIFY(QFile::copy(clip, source));
        InstallEncoder(REAL_ENCODER);
        AddRow(moved, true, "00:00:04");
        AddRow(kept, true, "00:00:04");
        QVERIFY(QFile::rename(moved, fixture->app.filePath("elsewhere.avi")));
        Convert();
        QCOMPARE(LastBatch().FilesDone(), 2);
        QCOMPARE(Warnings().size(), 1);
        QCOMPARE(Warnings().first().text,
                 "These files could not be converted:\n\nmoved.avi: cannot read the source " + moved +
                     ": No such file or directory");
        const ProbedMedia probed = ProbeWithFfprobe(OutFolder() + "kept" + OutputExt());
        QVERIFY(probed.readable && probed.video && probed.audio);
        QVERIFY2(std::abs(probed.seconds - 4) < 0.5, qPrintable(QString::number(probed.seconds)));
        QVERIFY(!QFile::exists(OutFolder() + "moved" + OutputExt()));
    }

    void failuresAreListedOnceAndTheBatchGoesOn() {
        InstallStandin("exit:1");
        AddRow(fixture->app.filePath("first.avi"), true, "00:00:04");
        AddRow(fixture->app.filePath("second.avi"), true, "00:00:04");
        Convert();
        QCOMPARE(LastBatch().FilesDone(), 2);
        QCOMPARE(MessagesStartingWith("parameter: ").size(), 2);
        QCOMPARE(MessagesStartingWith("Conversion failed: ").size(), 2);
        QCOMPARE(Warnings().size(), 1);
        QVERIFY(Warnings().first().text.contains("first.avi: "));
        QVERIFY(Warnings().first().text.contains("second.avi: "));
    }

    // An output converts when it is at most half a second short of the cut;
    // a cut dragged past the end of a readable 4 s source asks for more than
    // it holds, and the output is judged against what the source can give.
    void outputOfTheCutsLengthConverts_data() {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::newRow("3.6 s of a 4 s cut") << ClipOf(3.6) << "00:00:00"
                                            << "00:00:04";
        QTest::newRow("cut past the source's end") << ClipOf(4) << "00:00:00"
                                                   << "00:00:06";
        QTest::newRow("the 2 s after a start at 2 s") << ClipOf(2) << "00:00:02"
                                                      << "00:00:06";
    }
    void outputOfTheCutsLengthConverts() {
        QFETCH(QString, output);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QVERIFY(!output.isEmpty());
        const QString source = fixture->app.filePath("short.mp4");
        QVERIFY(QFile::copy(ClipOf(4), source));
        InstallStandin("copy:" + output);
        AddRow(source, true, end, start);
        Convert();
        QVERIFY2(MessagesStartingWith("Conversion failed").isEmpty(),
                 qPrintable(MessagesStartingWith("Conversion failed").join('\n')));
        QVERIFY(Warnings().isEmpty());
        QCOMPARE(ReadFileBytes(OutFolder() + "short" + OutputExt()), ReadFileBytes(output));
    }

    // A second source of the same base name gets a numbered output and the
    // first output stays as it was written; with "show folder" unticked the
    // batch opens nothing.
    void sameBaseNameGetsANumberAndAnUntickedFolderStaysShut() {
        const QString first = fixture->app.filePath("a/x.mp4");
        const QString second = fixture->app.filePath("b/x.mp4");
        QVERIFY(QDir().mkpath(fixture->app.filePath("a")) && QDir().mkpath(fixture->app.filePath("b")));
        QVERIFY(QFile::copy(ClipOf(4), first));
        QVERIFY(QFile::copy(ClipOf(2), second));
        InstallStandin("copyinput");
        AddRow(first, true, "00:00:04");
        AddRow(second, true, "00:00:02");
        MainControl<QCheckBox>("chkShowOutputDirectory")->setChecked(false);
        Convert();
        QVERIFY(Warnings().isEmpty());
        const QString extension = OutputExt();
        QCOMPARE(extension, ".mp4");
        QCOMPARE(ReadFileBytes(OutFolder() + "x.mp4"), ReadFileBytes(first));
        QCOMPARE(ReadFileBytes(OutFolder() + "x_1.mp4"), ReadFileBytes(second));
        QVERIFY(SystemActions().isEmpty());
    }

    // Names that differ only in case are two files with two cuts: each
    // encoder is started with its own row's start and length.
    void namesDifferingInCaseKeepTheirOwnCuts() {
        InstallStandin("exit:0");
        const QString upper = fixture->app.filePath("Clip.mp4");
        const QString lower = fixture->app.filePath("clip.mp4");
        AddRow(upper, true, "00:00:03", "00:00:01");
        AddRow(lower, true, "00:00:04");
        MainControl<QCheckBox>("chkShowOutputDirectory")->setChecked(false);
        Convert();
        const QStringList started = MessagesStartingWith("start: ");
        QCOMPARE(started.size(), 2);
        QVERIFY2(started.first().contains("-i \"" + upper + "\"") &&
                     started.first().contains(" -ss 00:00:01 -t 2 "),
                 qPrintable(started.first()));
        QVERIFY2(
            started.last().contains("-i \"" + lower + "\"") && started.last().contains(" -ss 00:00:00 -t 4 "),
            qPrintable(started.last()));
    }

    // Two programs converting sources of one name into one folder at the same
    // time: neither takes the name the other is writing, and each output
    // shows its own source's picture.
    void twoProgramsConvertingOneNameKeepApart() {
        if (qEnvironmentVariableIsSet(TwinSource)) {
            AddRow(qEnvironmentVariable(TwinSource), true, "00:00:04");
            Convert();
            QVERIFY2(Warnings().isEmpty(), qPrintable(Warnings().isEmpty() ? "" : Warnings().first().text));
            return;
        }
        const QString dark = fixture->app.filePath("dark/clip.rm");
        const QString bright = fixture->app.filePath("bright/clip.rm");
        QVERIFY(QDir().mkpath(fixture->app.filePath("dark")) &&
                QDir().mkpath(fixture->app.filePath("bright")));
        QVERIFY(QFile::copy(PlainRealMediaClip("black"), dark));
        QVERIFY(QFile::copy(PlainRealMediaClip("white"), bright));
        InstallEncoder(REAL_ENCODER);
        QVERIFY(QFile::copy(QFileInfo(REAL_ENCODER).path() + "/mxenc", fixture->app.filePath("mxenc")));
        // The runtime folder where each twin writes the script of its file.
        const QString runtime = fixture->app.filePath("runtime");
        QVERIFY(QDir().mkpath(runtime));
        QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QProcess twins[2];
        for (int twin = 0; twin < 2; ++twin) {
            QProcessEnvironment environment;
            environment.insert("XDG_RUNTIME_DIR", runtime);
            environment.insert(TwinFolder, fixture->app.path());
            environment.insert(TwinSource, twin == 0 ? dark : bright);
            StartCurrentTestInChild(twins[twin], environment);
        }
        for (QProcess& twin : twins) {
            const ChildTestRun run = Finish(twin, 120000);
            QVERIFY2(run.finished && !run.crashed && run.exitCode == 0, run.output.constData());
        }
        const QStringList outputs = QDir(OutFolder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        QCOMPARE(outputs, QStringList({"clip.mp4", "clip_1.mp4"}));
        QCOMPARE(QDir(runtime).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
        QList<int> brightness;
        for (const QString& output : outputs) {
            const ProbedMedia probed = ProbeWithFfprobe(OutFolder() + output);
            QVERIFY2(probed.video && std::abs(probed.seconds - 4) < 0.5, qPrintable(output));
            brightness << FirstPictureBrightness(OutFolder() + output);
        }
        std::sort(brightness.begin(), brightness.end());
        QVERIFY2(brightness.first() < 40 && brightness.last() > 215,
                 qPrintable(QString("%1 and %2").arg(brightness.first()).arg(brightness.last())));
    }

    // Another process named like the encoder, not started by this batch,
    // neither holds the batch up nor is stopped with it.
    void otherEncodersAreNeitherAwaitedNorStopped() {
        SleepingStandins others;
        QVERIFY(QDir().mkpath(fixture->app.filePath("other")));
        QVERIFY(others.startAs(fixture->app.filePath("other/encx")) != 0);
        QProcess* other = others.started.first();
        InstallStandin("copy:" + ClipOf(4));
        AddRow(fixture->app.filePath("one.avi"), true, "00:00:04");
        QElapsedTimer batch;
        batch.start();
        Convert();
        // The sleeper sleeps 30 s; a batch that waited for it would last as long.
        QVERIFY2(batch.elapsed() < 20000, qPrintable(QString::number(batch.elapsed())));
        QVERIFY(Warnings().isEmpty());
        QCOMPARE(other->state(), QProcess::Running);

        InstallStandin("progress:30:500");
        fixture->answers.askYesNoAnswers = {true};
        StopDuringTheWait([] { frmConverting->btnStopClick(); });
        Convert();
        QCOMPARE(other->state(), QProcess::Running);
        QVERIFY(!fixture->guard.terminated.contains(other->processId()));
        QVERIFY(!fixture->guard.killed.contains(other->processId()));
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
        const QString mark = fixture->app.filePath("asked.txt");
        InstallStandin((onRequest == "onterm:" ? onRequest + mark : onRequest) + ";copy:" + ClipOf(4) +
                       ";partial:half a file;progress:30:500");
        AddRow(fixture->app.filePath("one.avi"), true, "00:00:15");
        fixture->answers.askYesNoAnswers = {true};
        StopDuringTheWait([] { frmConverting->btnStopClick(); });
        Convert();
        QCOMPARE(fixture->guard.terminated.size(), 1);
        QCOMPARE(fixture->guard.killed.size(), killed ? 1 : 0);
        QCOMPARE(QFile::exists(mark), !killed);
        QCOMPARE(QDir(OutFolder()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // The pauses pass in the event loop: the dialog answers at any moment,
    // and a file converted within the pauses still shows a full per-file bar.
    // A blocking pause would hold a 50 ms tick back for its whole two or
    // three seconds; a loaded machine delays one by far less than a second.
    void dialogAnswersDuringThePauses() {
        InstallStandin("copy:" + ClipOf(4));
        AddRow(fixture->app.filePath("one.avi"), true, "00:00:04");
        int perFileMost = 0;
        connect(ProgressControl<QProgressBar>("ProgressBar1"), &QProgressBar::valueChanged,
                [&](int v) { perFileMost = std::max(perFileMost, v); });
        QElapsedTimer sinceTick;
        qint64 longestGap = 0;
        QTimer tick;
        tick.setInterval(50);
        connect(&tick, &QTimer::timeout, [&] { longestGap = std::max(longestGap, sinceTick.restart()); });
        sinceTick.start();
        tick.start();
        Convert();
        // From the last tick to the batch's end counts too: a batch that
        // never let the tick run shows its whole length.
        longestGap = std::max(longestGap, sinceTick.elapsed());
        QVERIFY2(longestGap < 1000, qPrintable(QString::number(longestGap)));
        QCOMPARE(perFileMost, 4);
    }

    // An error with one file (here a start time that is no time) fails that
    // file with the error's text; the batch goes on and ends as usual.
    void errorInAFileFailsItAndTheBatchGoesOn() {
        InstallStandin("copy:" + ClipOf(4));
        const QString first = fixture->app.filePath("first.avi");
        const QString second = fixture->app.filePath("second.avi");
        AddRow(first, true, "00:00:04");
        MainControl<QTreeWidget>("dxTreeSourceFileInfo")
            ->addTopLevelItem(new QTreeWidgetItem(
                {"True", second, "1 MB", "00:00:04", "00:x1:00", "00:00:04", "00:00:04"}));
        Convert();
        QCOMPARE(LastBatch().FilesDone(), 2);
        QCOMPARE(Warnings().size(), 1);
        QVERIFY2(Warnings().first().text.contains("second.avi: 'x1' is not a valid integer value"),
                 qPrintable(Warnings().first().text));
        QVERIFY(!Warnings().first().text.contains("first.avi"));
        QCOMPARE(MessagesStartingWith("Conversion failed: "),
                 QStringList{"Conversion failed: " + second + " -> 'x1' is not a valid integer value"});
        // The folder is still shown; then the desktop is told of the failure.
        QCOMPARE(SystemActions().size(), 2);
        QCOMPARE(SystemActions().first(), "openFolder\t" + OutFolder());
        QVERIFY(SystemActions().last().startsWith("notify\tConversion finished with failures\t"));
    }

    // A power-off the system refuses is told to the user, and the program
    // goes on. The recorder cannot write into a folder that is not there,
    // which is how the refusal is made here.
    void refusedPowerOffIsShownAndTheProgramGoesOn() {
        if (qEnvironmentVariableIsSet(RefusedShutdownChild)) {
            qputenv("MOVARIN_SYSTEM_ACTIONS_LOG", fixture->app.filePath("missing/actions.log").toUtf8());
            InstallStandin("copy:" + ClipOf(4));
            AddRow(fixture->app.filePath("clip.avi"), true, "00:00:04");
            MainControl<QCheckBox>("chkShutdown")->setChecked(true);
            Convert();
            QCOMPARE(Warnings().size(), 1);
            QVERIFY2(Warnings().first().text.startsWith("The computer could not be switched off"),
                     qPrintable(Warnings().first().text));
            return;
        }
        PassesInAChildThatGoesOn(RefusedShutdownChild, "the program ended after a refused power-off");
    }

    void shutdownEndsTheProgramAtOnce() {
        if (qEnvironmentVariableIsSet(ShutdownChild)) {
            // The power-off is only ever recorded, into the file the parent reads.
            qputenv("MOVARIN_SYSTEM_ACTIONS_LOG", qgetenv(ShutdownChild));
            QVERIFY(!qEnvironmentVariableIsEmpty("MOVARIN_SYSTEM_ACTIONS_LOG"));
            InstallStandin("copy:" + ClipOf(4));
            AddRow(fixture->app.filePath("clip.avi"), true, "00:00:04");
            MainControl<QCheckBox>("chkShutdown")->setChecked(true);
            Convert();
            QFAIL("the program went on after the power-off request");
        }
        const QString actions = fixture->app.filePath("child-actions.log");
        QProcessEnvironment environment;
        environment.insert(ShutdownChild, actions);
        const ChildTestRun child = RunCurrentTestInChild(environment, 30000);
        QVERIFY(child.finished);
        QVERIFY(!child.crashed);
        QCOMPARE(child.exitCode, 0);
        QVERIFY(!child.reportedResults());
        // The child's output folder is in a temporary folder of its own.
        const QStringList done = QString::fromUtf8(ReadFileBytes(actions)).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(done.size(), 2);
        QVERIFY2(done.first().startsWith("openFolder\t/") && done.first().endsWith("/Out/"),
                 qPrintable(done.first()));
        QCOMPARE(done.last(), QString("powerOff"));
    }

    // With no row ticked Convert says so and does nothing else, however the
    // after-batch boxes stand: no encoder, no dialog, no folder, no
    // power-off. It runs in a child, which a power-off request would end.
    void nothingTickedOnlyAsksForTicks() {
        if (qEnvironmentVariableIsSet(NothingTickedChild)) {
            InstallStandin("args:" + fixture->app.filePath("started.txt"));
            AddRow(fixture->app.filePath("one.avi"), false, "00:00:04");
            AddRow(fixture->app.filePath("two.avi"), false, "00:00:04");
            MainControl<QCheckBox>("chkShowOutputDirectory")->setChecked(true);
            MainControl<QCheckBox>("chkShutdown")->setChecked(true);
            QSignalSpy running(frmConverting, &TfrmConverting::BatchRunning);
            Convert();
            QCOMPARE(Warnings().size(), 1);
            QCOMPARE(Warnings().first().text, QString("Please tick the files to convert."));
            QCOMPARE(Warnings().first().kind, 1);
            QVERIFY(SystemActions().isEmpty());
            QVERIFY(Messages().isEmpty());
            QVERIFY(!QFile::exists(fixture->app.filePath("started.txt")));
            for (const QList<QVariant>& signal : running) QVERIFY(!signal.first().toBool());
            QCOMPARE(LastBatch().FilesDone(), 0);
            return;
        }
        PassesInAChildThatGoesOn(NothingTickedChild, "the program ended after a batch of no file");
    }

    // A custom profile chosen in the quality combo and then a built-in
    // quality again: Convert converts with that quality's preset, and the
    // profile the Options dialog had selected for it is not laid over it.
    void builtInQualityAfterAProfileConvertsWithItsPreset() {
        TProfileFile(ConfigFilePath(ProfileFileName)).Write("Tablet", "8|0|5|8|0|3");
        FrmMainForm->RefillQualityCombo();
        frmOption->RefreshProfileList();
        auto* quality = MainControl<QComboBox>("cbbProfile");
        const int tablet = quality->findText("Tablet");
        QVERIFY(tablet > 0);
        const auto userChoose = [quality](int position) {
            quality->setCurrentIndex(position);
            Q_EMIT quality->activated(position);
        };
        userChoose(tablet);
        const TOptionTexts profile = frmOption->OptionTexts();
        QCOMPARE(profile.VideoSize, QString("640x480"));
        userChoose(1);
        const TOptionTexts preset = frmOption->OptionTexts();
        QCOMPARE(preset.VideoSize, QString("160x120"));

        InstallStandin("copy:" + ClipOf(4));
        AddRow(fixture->app.filePath("one.avi"), true, "00:00:04");
        Convert();
        QCOMPARE(LastBatch().FilesDone(), 1);
        QCOMPARE(frmOption->OptionTexts().VideoSize, preset.VideoSize);
        QCOMPARE(frmOption->OptionTexts().VideoBitrate, preset.VideoBitrate);
        QVERIFY2(LastBatch().Request().Options.VideoSize.contains(preset.VideoSize),
                 qPrintable(LastBatch().Request().Options.VideoSize));
    }
};

QTEST_MAIN(JobLoopTest)
#include "tst_jobLoop.moc"
