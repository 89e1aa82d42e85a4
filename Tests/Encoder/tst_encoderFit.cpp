// "-fit": every output lands between 90 % and all of the size asked, for
// every output type, whatever its picture and sound hold; a picture the
// encoder cannot make small enough is made slower or smaller before
// encoding (and again after the first pass, where that found the picture
// takes more), or refused at once with what would fit; and a size the quality
// level's bitrate does not fill leaves the file smaller, said in the log.
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include "Conversion.h"
#include "EncodeError.h"
#include "EncoderHarness.h"
#include "MediaFixtures.h"

#include <csignal>

extern "C" {
#include <libavutil/log.h>
}

namespace {

// Sources of `seconds` at 320x240, 25 frames a second, whose picture and
// sound ask different things of the rate control.
QString Source(const QString& kind, int seconds) {
    const QString d = QString::number(seconds);
    // New grain in every picture: the encoder has to spend what it is given.
    const QString grain = "testsrc2=s=320x240:r=25:d=" + d + ",noise=alls=30:allf=t+u";
    const QString calm = "testsrc2=s=320x240:r=25:d=" + d;
    QStringList picture{"-f", "lavfi", "-i", kind == "pure tone" || kind == "speech" ? calm : grain};
    QStringList sound;
    if (kind == "pure tone") sound = {"-f", "lavfi", "-i", "sine=f=440:d=" + d};
    // Pink noise in bursts, band-limited like a voice: AAC spends its whole
    // rate on it, where a pure tone takes a fraction.
    if (kind == "grain" || kind == "speech")
        sound = {"-f", "lavfi", "-i",
                 "anoisesrc=c=pink:a=0.3:d=" + d +
                     ",highpass=f=200,lowpass=f=3500,volume='0.2+0.8*gt(sin(2*PI*t*2),0)':eval=frame"};
    QStringList codecs{"-c:v", "libx264", "-preset", "ultrafast", "-crf", "18", "-pix_fmt", "yuv420p"};
    if (!sound.isEmpty())
        codecs << "-c:a"
               << "aac"
               << "-shortest";
    return MediaFixture(QString("fit-%1-%2s.mp4").arg(QString(kind).replace(' ', '-')).arg(seconds),
                        picture + sound + codecs);
}

QStringList H264(const QString& box, int kbps) {
    return {"-vcodec", "h264", "-acodec", "aac", "-b",   QString::number(kbps), "-s", box, "-ab",
            "128",     "-ac",  "2",       "-ar", "48000"};
}

QStringList Mpeg4(const QString& size, int kbps) {
    return {"-vcodec", "mpeg4", "-acodec", "aac",  "-b",  QString::number(kbps),
            "-s",      size,    "-aspect", "4:3",  "-ab", "64",
            "-ac",     "1",     "-ar",     "44100"};
}

QStringList Amr(const QString& size, int kbps) {
    return {"-acodec", "amr_nb", "-b",  QString::number(kbps),
            "-s",      size,     "-r",  "15",
            "-aspect", "4:3",    "-ab", "12",
            "-ac",     "1",      "-ar", "8000",
            "-f",      "3gp"};
}

// The plain lines an encoder wrote beside its status lines.
QStringList Notes(const QByteArray& err) {
    QStringList notes;
    for (const QString& line : QString::fromUtf8(err).split('\n', Qt::SkipEmptyParts)) {
        const QString last = line.split('\r').last();
        if (!last.isEmpty() && !last.contains("size=")) notes << last;
    }
    return notes;
}

}  // namespace

class EncoderFitTest : public QObject {
    Q_OBJECT
    QTemporaryDir work;

    EncoderResult run(const QString& source, const QString& output, const QStringList& options) {
        return RunEncoderProgram("encx", QStringList{"-y", "-i", source} + options + QStringList{output},
                                 180000);
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(work.isValid()); }

    void landsInTheSize_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QStringList>("cut");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<double>("megabytes");
        const QStringList whole;
        const QStringList cut{"-ss", "00:00:03", "-t", "10"};
        QTest::newRow("grain, H.264") << "grain" << 8 << whole << H264("1280x720", 5000) << "mp4" << 0.5;
        QTest::newRow("grain, MPEG-4") << "grain" << 8 << whole << Mpeg4("320x240", 1200) << "mp4" << 0.3;
        QTest::newRow("grain, AMR-NB and H.263")
            << "grain" << 8 << whole << Amr("176x144", 800) << "3gp" << 0.2;
        // AAC spends a fraction of its rate on a pure tone: counted, not assumed.
        QTest::newRow("pure tone, H.264")
            << "pure tone" << 8 << whole << H264("640x480", 2500) << "mp4" << 0.4;
        QTest::newRow("pure tone, MPEG-4")
            << "pure tone" << 8 << whole << Mpeg4("320x240", 1200) << "mp4" << 0.3;
        QTest::newRow("speech, H.264") << "speech" << 8 << whole << H264("640x480", 2500) << "mp4" << 0.4;
        QTest::newRow("speech, MPEG-4") << "speech" << 8 << whole << Mpeg4("320x240", 1200) << "mp4" << 0.3;
        QTest::newRow("no sound, H.264") << "no sound" << 8 << whole << H264("640x480", 2500) << "mp4" << 0.3;
        QTest::newRow("no sound, MPEG-4")
            << "no sound" << 8 << whole << Mpeg4("320x240", 1200) << "mp4" << 0.3;
        QTest::newRow("10 s cut, H.264") << "grain" << 14 << cut << H264("640x480", 2500) << "mp4" << 0.5;
        QTest::newRow("10 s cut, MPEG-4") << "grain" << 14 << cut << Mpeg4("320x240", 1200) << "mp4" << 0.4;
    }

    void landsInTheSize() {
        QFETCH(QString, kind);
        QFETCH(int, seconds);
        QFETCH(QStringList, cut);
        QFETCH(QStringList, options);
        QFETCH(QString, extension);
        QFETCH(double, megabytes);
        const QString source = Source(kind, seconds);
        QVERIFY(!source.isEmpty());
        const QString output =
            work.filePath(QString(QTest::currentDataTag()).replace(QRegularExpression("[^a-zA-Z0-9]+"), "-") +
                          "." + extension);
        const EncoderResult result =
            run(source, output, cut + options + QStringList{"-fit", QString::number(megabytes)});
        QVERIFY2(result.exitCode == 0, result.err.constData());
        const qint64 bytes = QFileInfo(output).size();
        const QString landed = QString("%1 bytes of %2 MB").arg(bytes).arg(megabytes);
        QVERIFY2(bytes <= megabytes * 1e6 && bytes >= megabytes * 1e6 * 0.9, qPrintable(landed));
        QVERIFY2(Notes(result.err)
                     .contains(QString("fit: the output came to %1 % of the %2 MB asked")
                                   .arg(bytes * 100 / qint64(megabytes * 1e6))
                                   .arg(megabytes)),
                 result.err.constData());
        const MediaFacts facts = ProbeMedia(output);
        QVERIFY(facts.readable);
        QCOMPARE(facts.audio.size(), kind == "no sound" ? 0 : 1);
        if (!cut.isEmpty()) QVERIFY2(qAbs(facts.video.value(0).seconds - 10) < 0.2, qPrintable(landed));
    }

    // MPEG-4 Part 2 cannot go below a floor at a frame size and rate: a fit
    // that asks less makes the picture slower, then smaller, and says so,
    // or refuses before anything is written.
    void clearsTheEncodersFloor_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<double>("megabytes");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<double>("rate");
        QTest::newRow("slower") << Mpeg4("640x480", 1200) << 0.5
                                << "fit: 0.5 MB holds 20 seconds at 640x480 and 15 frames a second, not at "
                                   "the asked 640x480 and 25"
                                << "640x480" << 15.0;
        QTest::newRow("smaller") << Mpeg4("640x480", 1200) << 0.25
                                 << "fit: 0.25 MB holds 20 seconds at 320x240 and 25 frames a second, not at "
                                    "the asked 640x480 and 25"
                                 << "320x240" << 25.0;
        QTest::newRow("H.263 sizes") << Amr("352x288", 800) << 0.1
                                     << "fit: 0.1 MB holds 20 seconds at 176x144 and 15 frames a second, not "
                                        "at the asked 352x288 and 15"
                                     << "176x144" << 15.0;
    }

    void clearsTheEncodersFloor() {
        QFETCH(QStringList, options);
        QFETCH(double, megabytes);
        QFETCH(QString, note);
        QFETCH(QString, frame);
        QFETCH(double, rate);
        const QString source = Source("no sound", 20);
        QVERIFY(!source.isEmpty());
        const bool amr = options.contains("amr_nb");
        const QString output =
            work.filePath(QString("floor-%1.%2").arg(QTest::currentDataTag(), amr ? "3gp" : "mp4"));
        const EncoderResult result =
            run(source, output, options + QStringList{"-fit", QString::number(megabytes)});
        QVERIFY2(result.exitCode == 0, result.err.constData());
        QVERIFY2(Notes(result.err).contains(note), result.err.constData());
        const qint64 bytes = QFileInfo(output).size();
        QVERIFY2(bytes <= megabytes * 1e6, qPrintable(QString::number(bytes)));
        // The first pass may find the picture takes more than the model
        // says, and the second lower it further.
        const MediaFacts facts = ProbeMedia(output);
        const QSize made(facts.video.value(0).width, facts.video.value(0).height);
        const QStringList noted = frame.split('x');
        QVERIFY2(made.width() <= noted[0].toInt() && made.height() <= noted[1].toInt(),
                 result.err.constData());
        QVERIFY2(facts.video.value(0).frameRate <= rate + 0.1, result.err.constData());
    }

    void refusesWhatCannotFit() {
        const QString source = Source("no sound", 90);
        QVERIFY(!source.isEmpty());
        const QString output = work.filePath("cannot-fit.3gp");
        const EncoderResult result = run(source, output, Amr("176x144", 800) + QStringList{"-fit", "0.1"});
        QCOMPARE(result.exitCode, 1);
        QVERIFY2(QString::fromUtf8(result.err)
                     .startsWith("encx: 1 minute 30 seconds cannot fit in 0.1 MB: it needs at least "),
                 result.err.constData());
        QVERIFY2(result.err.endsWith(
                     " at 128x96 and 11 frames a second; choose a larger size or a smaller quality\n"),
                 result.err.constData());
        // Refused before encoding: no status line was written.
        QVERIFY2(!result.err.contains("time="), result.err.constData());
        QVERIFY(!QFile::exists(output));
        QVERIFY(!QFile::exists(PartialPathOf(output)));
    }

    // A short clip in a large size: the level's bitrate is all the picture
    // gets, and the file is smaller than the size, which is no failure.
    void cappedByTheLevel() {
        const QString source = Source("speech", 8);
        QVERIFY(!source.isEmpty());
        const QString output = work.filePath("capped.mp4");
        const EncoderResult result = run(source, output, H264("640x480", 800) + QStringList{"-fit", "8"});
        QVERIFY2(result.exitCode == 0, result.err.constData());
        const qint64 bytes = QFileInfo(output).size();
        QVERIFY2(bytes < 0.9 * 8e6, qPrintable(QString::number(bytes)));
        QVERIFY2(
            Notes(result.err)
                .contains(
                    QString(
                        "fit: the quality level's 800 kbit/s is all the picture takes; the output came to "
                        "%1 % of the 8 MB asked")
                        .arg(bytes * 100 / 8000000)),
            result.err.constData());
    }

    // One picture over long sound: the level's bitrate, a rate over moving
    // pictures, would give it a frame's worth; it gets what the encoder
    // spends on it, and the log says why the file is smaller.
    void oneStillOverLongSound() {
        const QString source =
            MediaFixture("fit-still-20s.mp4",
                         {"-f", "lavfi", "-i", "testsrc2=s=320x240:r=25:d=0.04,noise=alls=30:allf=t+u", "-f",
                          "lavfi", "-i", "anoisesrc=c=pink:a=0.3:d=20", "-c:v", "libx264", "-preset",
                          "ultrafast", "-crf", "10", "-pix_fmt", "yuv420p", "-c:a", "aac"});
        QVERIFY(!source.isEmpty());
        const QString output = work.filePath("still.mp4");
        const int kbps = 800;
        const EncoderResult result = run(source, output, H264("640x480", kbps) + QStringList{"-fit", "1"});
        QVERIFY2(result.exitCode == 0, result.err.constData());
        const qint64 bytes = QFileInfo(output).size();
        QVERIFY2(bytes <= 1000000, qPrintable(QString::number(bytes)));
        static const QRegularExpression note(
            "^fit: the picture is a still, and the encoder spends ([0-9]+) "
            "bytes on it, all it takes; the output came to ([0-9]+) % of the "
            "1 MB asked$");
        const QRegularExpressionMatch m = note.match(Notes(result.err).join('\n'));
        QVERIFY2(m.hasMatch(), result.err.constData());
        QCOMPARE(m.captured(2).toLongLong(), bytes * 100 / 1000000);
        // More than one frame's worth of the level's bitrate.
        QVERIFY2(m.captured(1).toLongLong() > kbps * 1000 / 8 / 25, qPrintable(m.captured(1)));
        QCOMPARE(ProbeMedia(output).video.value(0).frames, 1);
    }

    // A final pass that still lands over the size (here made to aim past
    // it) fails the file with the size it came to, and leaves nothing.
    void overshootAfterTwoPassesFails() {
        const QString source = Source("grain", 8);
        QVERIFY(!source.isEmpty());
        const QString output = work.filePath("overshoot.mp4");
        std::vector<std::string> args{"-y", "-i", source.toStdString()};
        for (const QString& option : H264("640x480", 5000) + QStringList{"-fit", "0.4", output})
            args.push_back(option.toStdString());
        enc::EncodeOptions options = enc::ParseOptions(args);
        options.fitAim = 1.3;
        enc::ConversionSource input;
        av_log_set_level(AV_LOG_QUIET);
        input.data = enc::OpenSourceFile(source.toStdString());
        QString failure;
        try {
            enc::Convert(options, std::move(input), [](const std::string&) {});
        } catch (const enc::EncodeError& e) {
            failure = QString::fromStdString(e.what());
        }
        static const QRegularExpression line(
            "^the output came to ([0-9]+) bytes, more than the 0.4 MB asked, after two passes$");
        const QRegularExpressionMatch m = line.match(failure);
        QVERIFY2(m.hasMatch(), qPrintable(failure));
        QVERIFY(m.captured(1).toLongLong() > 400000);
        QVERIFY(!QFile::exists(output));
        QVERIFY(!QFile::exists(PartialPathOf(output)));
    }

    // A run killed between its passes cannot remove its statistics; the
    // next run with a fit does, and leaves none of its own.
    void killedRunsStatisticsAreCleared() {
        const QString source = Source("grain", 8);
        QVERIFY(!source.isEmpty());
        QTemporaryDir temporary;
        QVERIFY(temporary.isValid());
        const QByteArray before = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(temporary.path()));
        const auto restore = qScopeGuard([&] {
            if (before.isEmpty())
                qunsetenv("TMPDIR");
            else
                qputenv("TMPDIR", before);
        });
        const QStringList args = QStringList{"-y", "-i", source} + H264("640x480", 2500) +
                                 QStringList{"-fit", "0.4", work.filePath("killed.mp4")};
        const auto folders = [&] { return QDir(temporary.path()).entryList({"encx-passes-*"}, QDir::Dirs); };
        {
            EncoderProcess killed(EncoderPath("encx"), args);
            QVERIFY(killed.started());
            const QDeadlineTimer hang(60000);
            while (folders().isEmpty() && !hang.hasExpired()) killed.readErr(5);
            QVERIFY2(folders().size() == 1, killed.readErr().constData());
            killed.signal(SIGKILL);
            QVERIFY(killed.wait(10000).crashed);
        }
        QCOMPARE(folders().size(), 1);
        const EncoderResult next = RunEncoderProgram("encx", args, 180000);
        QVERIFY2(next.exitCode == 0, next.err.constData());
        QVERIFY2(folders().isEmpty(), qPrintable(folders().join(' ')));
    }

    // The status lines of both passes are one piece of work: their time
    // never goes back and ends at the cut's length.
    void progressNeverGoesBack() {
        const QString source = Source("grain", 8);
        QVERIFY(!source.isEmpty());
        const QString output = work.filePath("progress.mp4");
        const EncoderResult result = run(source, output, H264("640x480", 2500) + QStringList{"-fit", "0.4"});
        QVERIFY2(result.exitCode == 0, result.err.constData());
        QList<double> times;
        static const QRegularExpression time("time= *([0-9.]+)");
        for (const QString& line : QString::fromUtf8(result.err).split(QRegularExpression("[\r\n]"))) {
            const QRegularExpressionMatch m = time.match(line);
            if (m.hasMatch()) times << m.captured(1).toDouble();
        }
        QVERIFY2(times.size() >= 2, result.err.constData());
        for (qsizetype i = 1; i < times.size(); ++i)
            QVERIFY2(times[i] >= times[i - 1], result.err.constData());
        QVERIFY(qAbs(times.last() - 8) < 0.1);
    }
};

QTEST_GUILESS_MAIN(EncoderFitTest)
#include "tst_encoderFit.moc"
