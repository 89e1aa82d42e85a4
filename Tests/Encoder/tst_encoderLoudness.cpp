// "-loudness L": the cut's sound is measured first and brought to L LUFS
// (EBU R128 integrated loudness) by one gain, at most the one that takes
// its true peak to -1 dBTP, for AAC and AMR-NB outputs alike (AMR-NB
// measured once more through the codec); silence and a cut too short to
// measure get no gain, and the log says so.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "EncoderHarness.h"
#include "MediaFixtures.h"

namespace {

struct Loudness {
    double integrated = 0;  // LUFS
    double truePeak = 0;    // dBTP
    bool measured = false;
};

// The integrated loudness and true peak of the sound in `path`, as the FFmpeg
// tool's R128 meter reports them.
Loudness Measure(const QString& path) {
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-hide_banner", "-nostats", "-i", path, "-vn", "-af", "ebur128=peak=true", "-f",
                            "null", "-"});
    if (!ffmpeg.waitForFinished(60000)) return {};
    const QString log = QString::fromUtf8(ffmpeg.readAllStandardError());
    // The summary comes last; its figures are the whole sound's.
    const qsizetype summary = log.lastIndexOf("Summary:");
    if (summary < 0) return {};
    static const QRegularExpression integrated("I:\\s+(-?[0-9.]+) LUFS");
    static const QRegularExpression peak("Peak:\\s+(-?[0-9.]+|-inf) dBFS");
    const QRegularExpressionMatch i = integrated.match(log, summary);
    const QRegularExpressionMatch p = peak.match(log, summary);
    if (!i.hasMatch() || !p.hasMatch()) return {};
    return {i.captured(1).toDouble(), p.captured(1) == "-inf" ? -200 : p.captured(1).toDouble(), true};
}

// Ten seconds of a small picture with a sound of `kind`.
QString Clip(const QString& kind, const QString& sound) {
    return MediaFixture(
        "loudness-" + kind + ".mp4",
        {"-f", "lavfi", "-i", "testsrc2=s=160x120:r=15:d=10", "-f", "lavfi", "-i", sound, "-c:v", "libx264",
         "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-c:a", "aac", "-b:a", "192k", "-shortest"});
}

// Speech-like: band-limited pink noise in bursts, at amplitude `a`.
QString Speech(double a) {
    return QString(
               "anoisesrc=c=pink:a=%1:d=10,highpass=f=200,lowpass=f=3500,"
               "volume='0.2+0.8*gt(sin(2*PI*t*2),0)':eval=frame")
        .arg(a);
}

QStringList AacOutput() {
    return {"-vcodec", "mpeg4", "-acodec", "aac", "-b", "256", "-s",
            "160x120", "-ab",   "128",     "-ac", "2",  "-ar", "48000"};
}

QStringList AmrOutput() {
    return {"-acodec", "amr_nb", "-b",  "128", "-s",  "176x144", "-r", "15",
            "-ab",     "12",     "-ac", "1",   "-ar", "8000",    "-f", "3gp"};
}

}  // namespace

class EncoderLoudnessTest : public QObject {
    Q_OBJECT
    QTemporaryDir work;

    EncoderResult run(const QString& source, const QString& output, const QStringList& options) {
        return RunEncoderProgram("encx", QStringList{"-y", "-i", source} + options + QStringList{output},
                                 120000);
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(work.isValid()); }

    void evenLoudness_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("sound");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<double>("target");
        QTest::newRow("quiet to -16") << "quiet" << Speech(0.1) << AacOutput() << "mp4" << -16.0;
        QTest::newRow("loud to -16") << "loud" << Speech(1.0) + ",volume=4" << AacOutput() << "mp4" << -16.0;
        QTest::newRow("AMR-NB to -23")
            << "loud" << Speech(1.0) + ",volume=4" << AmrOutput() << "3gp" << -23.0;
    }

    void evenLoudness() {
        QFETCH(QString, kind);
        QFETCH(QString, sound);
        QFETCH(QStringList, options);
        QFETCH(QString, extension);
        QFETCH(double, target);
        const QString source = Clip(kind, sound);
        QVERIFY(!source.isEmpty());
        const Loudness before = Measure(source);
        QVERIFY(before.measured);
        // The case is one the gain has work in.
        QVERIFY2(qAbs(before.integrated - target) > 3, qPrintable(QString::number(before.integrated)));
        const QString output =
            work.filePath(QString(QTest::currentDataTag()).replace(QRegularExpression("[^a-zA-Z0-9]+"), "-") +
                          "." + extension);
        const EncoderResult result =
            run(source, output, options + QStringList{"-loudness", QString::number(target)});
        QVERIFY2(result.exitCode == 0, result.err.constData());
        QVERIFY2(result.err.startsWith("loudness: "), result.err.constData());
        // The speech codec's own loss is measured and the gain corrected for it.
        if (extension == "3gp")
            QVERIFY2(result.err.contains("\nloudness: through the codec "), result.err.constData());
        const Loudness after = Measure(output);
        QVERIFY(after.measured);
        const QString figures = QString("before %1 LUFS %2 dBTP, after %3 LUFS %4 dBTP")
                                    .arg(before.integrated)
                                    .arg(before.truePeak)
                                    .arg(after.integrated)
                                    .arg(after.truePeak);
        qInfo("%s: %s", QTest::currentDataTag(), qPrintable(figures));
        // Within 1 LU, AMR-NB too: its loss on noise-like sound is measured through it.
        QVERIFY2(qAbs(after.integrated - target) <= 1.0, qPrintable(figures));
        // The encoder's own rounding of the waveform may add a few tenths.
        QVERIFY2(after.truePeak <= -1.0 + 0.5, qPrintable(figures));
    }

    // A quiet tone with loud clicks: raised to -14 LUFS its clicks would
    // pass full scale, so the gain stops where they reach -1 dBTP.
    void peaksHoldTheGainBack() {
        const QString source =
            Clip("clicks-half", "aevalsrc='0.02*sin(2*PI*440*t)+0.5*lt(mod(t,1),0.002)':s=48000:d=10");
        QVERIFY(!source.isEmpty());
        const Loudness before = Measure(source);
        QVERIFY(before.measured);
        const QString output = work.filePath("clicks.mp4");
        const EncoderResult result = run(source, output, AacOutput() + QStringList{"-loudness", "-14"});
        QVERIFY2(result.exitCode == 0, result.err.constData());
        QVERIFY2(result.err.contains(" LUFS, not -14.0 LUFS: its true peak holds it at -1.0 dBTP\n"),
                 result.err.constData());
        const Loudness after = Measure(output);
        QVERIFY2(after.truePeak <= -0.5 && after.truePeak >= -2.5,
                 qPrintable(QString::number(after.truePeak)));
        QVERIFY2(after.integrated > before.integrated + 1 && after.integrated < -14,
                 qPrintable(QString::number(after.integrated)));
    }

    void noGainWithoutAMeasure_data() {
        QTest::addColumn<QString>("sound");
        QTest::addColumn<QStringList>("cut");
        QTest::addColumn<QString>("note");
        QTest::newRow("silent") << "anullsrc=r=48000:cl=stereo" << QStringList()
                                << "loudness: the sound is silent; no gain toward -16.0 LUFS\n";
        QTest::newRow("too short")
            << Speech(0.5) << QStringList{"-ss", "2", "-t", "0.3"}
            << "loudness: the sound is too short to measure; no gain toward -16.0 LUFS\n";
    }

    void noGainWithoutAMeasure() {
        QFETCH(QString, sound);
        QFETCH(QStringList, cut);
        QFETCH(QString, note);
        const QString source =
            Clip(QTest::currentDataTag() == QByteArray("silent") ? "silent" : "short", sound);
        QVERIFY(!source.isEmpty());
        const QString output =
            work.filePath(QString("nogain-%1.mp4").arg(QString(QTest::currentDataTag()).replace(' ', '-')));
        const EncoderResult result = run(source, output, cut + AacOutput() + QStringList{"-loudness", "-16"});
        QVERIFY2(result.exitCode == 0, result.err.constData());
        QVERIFY2(QString::fromUtf8(result.err).startsWith(note), result.err.constData());
    }

    void refusesAnOddTarget_data() {
        QTest::addColumn<QString>("value");
        QTest::newRow("above full scale") << "3";
        QTest::newRow("too quiet") << "-60";
        QTest::newRow("not a number") << "-loud";
    }

    void refusesAnOddTarget() {
        QFETCH(QString, value);
        const QString output = work.filePath("odd.mp4");
        const EncoderResult result = run("in.mp4", output, AacOutput() + QStringList{"-loudness", value});
        QCOMPARE(result.exitCode, 1);
        QCOMPARE(QString::fromUtf8(result.err),
                 "encx: invalid loudness \"" + value + "\" for -loudness (LUFS, from -40 to -5)\n");
    }
};

QTEST_GUILESS_MAIN(EncoderLoudnessTest)
#include "tst_encoderLoudness.moc"
