// The encoder runner against a scripted stand-in encoder: what is relayed,
// when, and that nothing is left open.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QtTest>
#include <atomic>
#include <cerrno>
#include <thread>

#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "Common/UtilityObjects.h"
#include "Engine/AdvanceSystem.h"
#include "TempAppFolder.h"

namespace {

// The runner's pause after each delivery while the encoder lives.
constexpr qint64 DeliveryPauseMs = 500;

struct Block {
    QString text;
    qint64 atMs;
    QThread* thread;
};
QList<Block> blocks;
QElapsedTimer stopwatch;

void Collect(const QString& text) {
    blocks.append({text, stopwatch.elapsed(), QThread::currentThread()});
}

QStringList OpenDescriptors() {
    return QDir("/proc/self/fd").entryList(QDir::NoDotAndDotDot | QDir::System);
}

QString ReadText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

class EncoderRunnerTest : public QObject {
    Q_OBJECT

    TempAppFolder app;
    QString standin = QStringLiteral(STANDIN_ENCODER);

    bool run(const QString& script, TEncoderExit* exit = nullptr, const QStringList& arguments = {}) {
        qputenv("STANDIN_SCRIPT", script.toUtf8());
        blocks.clear();
        stopwatch.start();
        return RunEncoder(arguments.isEmpty() ? QStringList{standin} : arguments, app.path(), Collect, exit);
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(app.isValid());
        CreateUtilityObjects();
    }

    void silentEncoderGivesNoCallback() {
        TEncoderExit exit;
        QVERIFY(run("exit:0", &exit));
        QVERIFY(blocks.isEmpty());
        QVERIFY(exit.Succeeded());
    }

    void drainPassesOnlyTheLastBlock() {
        // "first" is delivered, and during the 500 ms pause that follows the
        // encoder writes 3000 bytes: blocks of 1023, 1023 and 954 are read.
        QVERIFY(run("say:first;sleep:150;bytes:3000;sleep:900"));
        QCOMPARE(blocks.size(), 2);
        QCOMPARE(blocks.at(0).text, QString("first"));
        QCOMPARE(blocks.at(1).text, QString(954, u'c'));
    }

    void lastWordsBeforeExitAreDelivered() {
        TEncoderExit exit;
        QVERIFY(run("bytes:500;exit:3", &exit));
        QCOMPARE(blocks.size(), 1);
        QCOMPARE(blocks.at(0).text, QString(500, u'a'));
        QVERIFY(exit.Exited);
        QCOMPARE(exit.ExitCode, 3);
        QVERIFY(!exit.Succeeded());
        QCOMPARE(exit.Describe(), QString("exit status 3"));
    }

    void runEndsWithTheEncoder() {
        // Last words written right after a delivery come at once when the
        // encoder ends: the run does not idle out the pause that follows
        // "first". The test sees the encoder's end for itself, through a
        // descriptor of the process opened while the run still holds it.
        std::atomic<qint64> pid{0};
        std::atomic<qint64> endedMs{-1};
        std::thread watcher;
        const auto collectAndWatch = [&](const QString& text) {
            Collect(text);
            if (watcher.joinable()) return;
            const int process =
                static_cast<int>(::syscall(SYS_pidfd_open, static_cast<pid_t>(pid.load()), 0));
            QVERIFY(process >= 0);
            watcher = std::thread([process, &endedMs] {
                pollfd ended = {process, POLLIN, 0};
                while (::poll(&ended, 1, -1) < 0 && errno == EINTR) {
                }
                endedMs = stopwatch.elapsed();
                ::close(process);
            });
        };
        qputenv("STANDIN_SCRIPT", "say:first;sleep:100;say:last");
        blocks.clear();
        stopwatch.start();
        QVERIFY(RunEncoder({standin}, app.path(), collectAndWatch, nullptr, &pid));
        const qint64 returnedMs = stopwatch.elapsed();
        if (watcher.joinable()) watcher.join();
        QCOMPARE(blocks.size(), 2);
        QCOMPARE(blocks.at(1).text, QString("last"));
        const qint64 pauseEndsMs = blocks.at(0).atMs + DeliveryPauseMs;
        if (endedMs >= pauseEndsMs) QSKIP("the encoder outlived the pause: too loaded a machine to tell");
        // The encoder ended inside the pause, so the run returned inside it.
        QVERIFY2(returnedMs < pauseEndsMs, qPrintable(QString("returned at %1 ms, the encoder ended at %2 ms")
                                                          .arg(returnedMs)
                                                          .arg(endedMs.load())));
    }

    void missingExecutableLeavesNothingOpen() {
        const QStringList before = OpenDescriptors();
        TEncoderExit exit;
        QVERIFY(!run(QString(), &exit, {app.filePath("no such encoder"), "-y", "-i", "in.avi", "out.mp4"}));
        QVERIFY(blocks.isEmpty());
        QVERIFY(!exit.Started);
        QCOMPARE(OpenDescriptors(), before);
    }

    void deliveriesComeAtMostTwiceASecond() {
        // Status lines every 100 ms: each delivery while the encoder lives is
        // followed by a 500 ms pause, and the last delivery, made once it has
        // ended, carries the last line written.
        QVERIFY(run("progress:16:100"));
        QVERIFY(blocks.size() >= 3);
        for (int i = 1; i < blocks.size() - 1; ++i)
            QVERIFY2(blocks.at(i).atMs - blocks.at(i - 1).atMs >= 490, qPrintable(QString::number(i)));
        QVERIFY(blocks.last().text.contains("time= 16.00"));
    }

    void encoderGetsItsArgumentsFolderAndStreamsOnly() {
        // An executable path with blanks, paths with blanks, a "$" and a
        // double quote: the encoder sees them exactly, started without a
        // shell, in the program folder, with nothing open but 0, 1 and 2.
        QDir().mkpath(app.filePath("my encoders"));
        const QString encoder = app.filePath("my encoders/encx");
        QVERIFY(QFile::copy(standin, encoder));
        const QString input = app.filePath("a clip $HOME \"x\".avi");
        const QString output = app.filePath("out put.mp4");
        const QStringList arguments{encoder, "-y", "-i", input, "-vcodec", "mpeg4", output};
        const QString script = "args:" + app.filePath("args.txt") + ";cwd:" + app.filePath("cwd.txt") +
                               ";fds:" + app.filePath("fds.txt");
        QVERIFY(run(script, nullptr, arguments));
        QCOMPARE(ReadText(app.filePath("args.txt")).split('\n', Qt::SkipEmptyParts), arguments);
        QString folder = app.path();
        folder.chop(1);
        QCOMPARE(ReadText(app.filePath("cwd.txt")), folder);
        QCOMPARE(ReadText(app.filePath("fds.txt")).split('\n', Qt::SkipEmptyParts),
                 QStringList({"0", "1", "2"}));
    }

    void workerRelaysFromItsOwnThread() {
        qputenv("STANDIN_SCRIPT", "sleep:700;say:done");
        blocks.clear();
        stopwatch.start();
        auto* worker = new TAdvanceSystem({standin}, Collect, app.path());
        QVERIFY(!worker->isRunning());
        worker->start();
        delete worker;  // waits for the run
        QCOMPARE(blocks.size(), 1);
        QCOMPARE(blocks.at(0).text, QString("done"));
        QVERIFY(blocks.at(0).thread != QThread::currentThread());
    }
};

QTEST_GUILESS_MAIN(EncoderRunnerTest)
#include "tst_encoderRunner.moc"
