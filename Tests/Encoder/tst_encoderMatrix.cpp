// Every source type the list accepts, converted to every output type with the
// command line the application builds for it, and the output checked by
// probing it: container, codecs, frame size and rate, display aspect, sound
// format and length.
#include <QTemporaryDir>
#include <QtTest>

#include "EncoderHarness.h"
#include "MediaFixtures.h"

namespace {

struct OutputType {
    QString extension;
    QStringList args;  // between the input and the output path
    QString brand;
    QString videoCodec, audioCodec;
    int width, height;
    double frameRate, displayAspect;
    int sampleRate, channels;
    double seconds;  // expected length
};

// One line per output type, with options spread over the option lists: sizes,
// both rates, both aspects, volumes (none, 0, 100, 200, 500), both channel
// counts, and with and without a trim.
const QList<OutputType>& OutputTypes() {
    static const QList<OutputType> types{
        {".mp4",
         {"-vcodec", "mpeg4", "-acodec", "aac", "-b",   "128", "-s",  "160x120", "-r",  "15",
          "-aspect", "4:3",   "-ab",     "128", "-vol", "200", "-ac", "2",       "-ar", "44100"},
         "isom",
         "mpeg4",
         "aac",
         160,
         120,
         15,
         4.0 / 3,
         44100,
         2,
         3.0},
        {".3gp",
         {"-vcodec", "mpeg4", "-acodec", "aac",  "-b",  "256",      "-s",  "320x240",
          "-r",      "11",    "-aspect", "16:9", "-ab", "48",       "-ac", "1",
          "-ar",     "22050", "-f",      "3gp",  "-ss", "00:00:01", "-t",  "1"},
         "3gp4",
         "mpeg4",
         "aac",
         320,
         240,
         11,
         16.0 / 9,
         22050,
         1,
         1.0},
        {".3gp",
         {"-acodec", "amr_nb", "-s", "176x144", "-b", "80", "-ab", "48", "-vol", "100", "-ac", "1", "-ar",
          "8000", "-f", "3gp"},
         "3gp4",
         "h263",
         "amr_nb",
         176,
         144,
         25,
         176.0 / 144,
         8000,
         1,
         3.0},
        {".3g2",
         {"-vcodec", "mpeg4",   "-acodec", "aac", "-b",  "512",      "-s", "220x176", "-r",
          "15",      "-aspect", "4:3",     "-ab", "224", "-vol",     "0",  "-ac",     "2",
          "-ar",     "48000",   "-f",      "3g2", "-ss", "00:00:00", "-t", "2"},
         "3g2a",
         "mpeg4",
         "aac",
         220,
         176,
         15,
         4.0 / 3,
         48000,
         2,
         2.0},
        {".3g2",
         {"-acodec", "amr_nb", "-s",  "352x240", "-b", "40",  "-ab", "16",       "-vol", "500",
          "-ac",     "1",      "-ar", "8000",    "-f", "3g2", "-ss", "00:00:01", "-t",   "2"},
         "3g2a",
         "mpeg4",
         "amr_nb",
         352,
         240,
         25,
         352.0 / 240,
         8000,
         1,
         2.0},
        // H.264 at the Normal level: the 160x120 source fits the 720p box as
        // it is, at its own rate.
        {".mp4",
         {"-vcodec", "h264", "-acodec", "aac", "-b", "2500", "-s", "1280x720", "-ab", "160", "-vol", "200",
          "-ac", "2", "-ar", "48000"},
         "isom",
         "h264",
         "aac",
         160,
         120,
         25,
         4.0 / 3,
         48000,
         2,
         3.0},
    };
    return types;
}

}  // namespace

class EncoderMatrixTest : public QObject {
    Q_OBJECT
    QTemporaryDir work;

private Q_SLOTS:
    void initTestCase() { QVERIFY(work.isValid()); }

    void convert_data() {
        QTest::addColumn<QString>("sourceType");
        QTest::addColumn<int>("outputType");
        for (const char* type : {"3gp", "mp4", "m4v", "mpeg", "mpg", "avi", "asf", "mov", "wmv", "flv", "swf",
                                 "rm", "rmvb", "mkv", "webm", "ts", "mts", "m2ts", "ogv"})
            for (int output = 0; output < OutputTypes().size(); ++output)
                QTest::addRow("%s to type %d", type, output) << QString(type) << output;
    }

    void convert() {
        QFETCH(QString, sourceType);
        QFETCH(int, outputType);
        const OutputType& type = OutputTypes()[outputType];
        const QString source = TestClip("matrix." + sourceType, 3.0);
        QVERIFY2(!source.isEmpty(), "fixture");
        const QString output =
            work.filePath(QString("%1-%2%3").arg(sourceType).arg(outputType).arg(type.extension));
        // RealMedia goes through mxenc and the script, as the application does it.
        const bool realMedia = sourceType.startsWith("rm");
        const QString input = realMedia ? WriteAvsScript(work.path(), source) : source;
        const EncoderResult run = RunEncoderProgram(
            realMedia ? "mxenc" : "encx", QStringList{"-y", "-i", input} + type.args + QStringList{output});
        QVERIFY2(run.exitCode == 0 && !run.crashed, run.err.constData());

        const MediaFacts facts = ProbeMedia(output);
        QVERIFY(facts.readable);
        QCOMPARE(facts.brand, type.brand);
        QCOMPARE(facts.video.size(), 1);
        QCOMPARE(facts.audio.size(), 1);
        const StreamFacts& v = facts.video.first();
        const StreamFacts& a = facts.audio.first();
        QCOMPARE(v.codec, type.videoCodec);
        QCOMPARE(a.codec, type.audioCodec);
        QCOMPARE(v.width, type.width);
        QCOMPARE(v.height, type.height);
        // mxenc reads the source at the script's 29.97 frames per second.
        const double rate = realMedia && type.frameRate == 25 ? 30000.0 / 1001 : type.frameRate;
        QVERIFY2(qAbs(v.frameRate - rate) < 0.01, qPrintable(QString::number(v.frameRate)));
        QVERIFY2(qAbs(v.displayAspect - type.displayAspect) < 0.01,
                 qPrintable(QString::number(v.displayAspect)));
        QCOMPARE(a.sampleRate, type.sampleRate);
        QCOMPARE(a.channels, type.channels);
        // A trimmed output lasts the asked length within one frame; a whole one
        // as long as its source, whose containers pad their streams a little.
        const bool trimmed = type.args.contains("-t");
        const double videoSlack = trimmed ? 1.0 / rate + 0.001 : 0.1;
        const double audioSlack = trimmed ? 0.03 : 0.1;
        QVERIFY2(qAbs(v.seconds - type.seconds) <= videoSlack, qPrintable(QString::number(v.seconds)));
        QVERIFY2(qAbs(a.seconds - type.seconds) <= audioSlack, qPrintable(QString::number(a.seconds)));
    }
};

QTEST_GUILESS_MAIN(EncoderMatrixTest)
#include "tst_encoderMatrix.moc"
