// Damaged sources: a timestamp that jumps, an index entry that lies, a file
// cut short, in each container the source list takes. Whatever the damage,
// the encoder ends in bounded time and memory, and either converts what the
// source really holds (never a longer output) or refuses in one line, leaving
// no file behind.
#include <QTemporaryDir>
#include <QtTest>

#include "EncoderHarness.h"
#include "FileBytes.h"
#include "MediaDamage.h"
#include "MediaFixtures.h"

namespace {

enum class Outcome { Converts, Refused, Either };

// The clip every row damages: four seconds of picture and sound, in codecs
// each container commonly carries (sound in AVI as PCM, which AVI times by
// its chunk sizes).
constexpr double ClipSeconds = 4.0;

QString Clip(const QString& container) {
    static const QHash<QString, QStringList> codecs{{"flv", {"-c:v", "flv", "-c:a", "mp3", "-ar", "44100"}},
                                                    {"avi", {"-c:v", "mpeg4", "-c:a", "pcm_s16le"}},
                                                    {"mpeg", {"-c:v", "mpeg1video", "-c:a", "mp2"}},
                                                    {"mp4", {"-c:v", "libx264", "-c:a", "aac"}},
                                                    {"rm", {"-c:v", "rv20", "-c:a", "ac3"}},
                                                    {"swf", {"-c:v", "flv", "-c:a", "mp3", "-ar", "44100"}}};
    QStringList args{"-f", "lavfi", "-i", "testsrc=size=160x120:rate=25:duration=4",
                     "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100:duration=4"};
    args << codecs.value(container) << "-shortest";
    return MediaFixture("damage." + container, args);
}

// The program may use this much memory at most; a runaway took gigabytes.
// Under AddressSanitizer every allocation costs more, and freed memory is
// held back for a while.
#if defined(__SANITIZE_ADDRESS__)
constexpr qint64 PeakLimitKb = qint64{500} * 1024;
#else
constexpr qint64 PeakLimitKb = qint64{200} * 1024;
#endif

// What an output may exceed the source by: stream ends rounded to a frame,
// and sound that a damaged size runs on with up to where the other stream
// and the stated length end, plus half a second.
constexpr double LengthSlack = 0.6;

double LongestStream(const MediaFacts& facts) {
    double seconds = 0;
    for (const StreamFacts& s : facts.video + facts.audio) seconds = std::max(seconds, s.seconds);
    return seconds;
}

}  // namespace

class EncoderDamageTest : public QObject {
    Q_OBJECT
    QTemporaryDir work;

private Q_SLOTS:
    void initTestCase() { QVERIFY(work.isValid()); }

    void damagedSource_data() {
        QTest::addColumn<QString>("container");
        QTest::addColumn<QByteArray>("damaged");
        QTest::addColumn<QStringList>("cut");  // -ss and -t, if any
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("reason");  // what a refusal says
        QTest::addColumn<double>("seconds");  // the longest output allowed

        const auto converts = int(Outcome::Converts);
        const auto refused = int(Outcome::Refused);
        const auto either = int(Outcome::Either);
        for (const char* type : {"flv", "avi", "mpeg", "mp4", "rm"}) {
            const QString container(type);
            const QByteArray clip = ReadFileBytes(Clip(container));
            QTest::addRow("%s: picture timestamp jumps", type)
                << container << JumpTimestamp(clip, container, StreamKind::Video) << QStringList() << converts
                << QString() << ClipSeconds;
            // MP4 times sound by sample durations, which hold for many samples at once.
            if (container != "mp4")
                QTest::addRow("%s: sound timestamp jumps", type)
                    << container << JumpTimestamp(clip, container, StreamKind::Audio) << QStringList()
                    << converts << QString() << ClipSeconds;
            QTest::addRow("%s: index entry wrong", type)
                << container << DamageIndex(clip, container) << QStringList() << either << QString()
                << ClipSeconds;
            if (container == "mp4")
                QTest::addRow("%s: sound track unreadable", type)
                    << container << LoseSoundSampleSizes(clip) << QStringList() << refused
                    << QString("is damaged at 00:00:00 (no sound could be decoded)") << ClipSeconds;
            // MPEG program streams state no length, so a cut one looks whole;
            // the others refuse, except that a loss of a second or less at
            // the end may pass for the loose length some containers state.
            const bool statesLength = container != "mpeg";
            const QString truncated = statesLength ? "truncated" : QString();
            for (double share : {0.25, 0.55, 0.85})
                QTest::addRow("%s: cut at %d%%", type, int(share * 100))
                    << container << CutShort(clip, share) << QStringList()
                    << (!statesLength ? converts
                        : share < 0.8 ? refused
                                      : either)
                    << truncated << ClipSeconds * share;
            // A cut that reaches past where the damaged source ends; a source
            // whose container states its size is refused before it is read,
            // and one that states no length cannot be told from a short one.
            const bool sized = container == "avi" || container == "mp4";
            QTest::addRow("%s: cut at 40%%, -t 3", type)
                << container << CutShort(clip, 0.4) << QStringList{"-t", "3"} << refused
                << QString(sized          ? "truncated"
                           : statesLength ? "the source ends after"
                                          : "the end of the cut at 3.00 s lies beyond the end of")
                << 3.0;
            // A cut that reaches past the end of a whole source (the end
            // handle at the far right asks a hundredth more than the file)
            // gives all the source has. Where the container states its
            // length, that length is the measure, however far the cut
            // reaches; a program stream states none, so the asked end is,
            // with a slack that covers what the program asks.
            const QString pastTheEnd = QString::number(statesLength ? ClipSeconds * 1.5 : ClipSeconds + 0.5);
            QTest::addRow("%s: whole source, cut asked past its end", type)
                << container << clip << QStringList{"-t", pastTheEnd} << converts << QString() << ClipSeconds;
            QTest::addRow("%s: picture timestamp jumps, -ss 1 -t 2", type)
                << container << JumpTimestamp(clip, container, StreamKind::Video)
                << QStringList{"-ss", "00:00:01", "-t", "2"} << converts << QString() << 2.0;
        }
    }

    // Structural damage, the kind that found slideshows taken for damage and
    // early ends taken for success: the honest result of each, in bounded
    // time and memory, with nothing left behind.
    void structuralDamage_data() {
        QTest::addColumn<QString>("container");
        QTest::addColumn<QByteArray>("damaged");
        QTest::addColumn<QStringList>("cut");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<double>("seconds");
        const QList<QPair<Structural, const char*>> damages{
            {Structural::RangeDeleted, "range deleted"},
            {Structural::RangeDuplicated, "range duplicated"},
            {Structural::RangeMoved, "range moved"},
            {Structural::RangeZeroed, "range zeroed"},
            {Structural::ChunkResized, "chunk resized"},
            {Structural::ChunkRemoved, "chunk removed"},
            {Structural::ChunkMovedToEnd, "chunk moved to the end"}};
        // Where the container states its size or length, or the damage
        // leaves nothing readable, a refusal; SWF states neither, and a read
        // that ends well short of its bytes is damage. Everything else
        // converts whole: demuxers resynchronise past the damage and the
        // timeline stays whole.
        const QHash<QString, QString> refusals{
            {"flv: chunk resized", "truncated or damaged"},
            {"avi: range deleted", "truncated"},
            {"avi: chunk removed", "truncated"},
            {"mp4: range deleted", "truncated"},
            {"mp4: range duplicated", "truncated"},
            {"mp4: chunk resized", "truncated"},
            {"mp4: chunk removed", "truncated or damaged"},
            {"mp4: chunk moved to the end", "damaged at 00:00:00 (no picture could be decoded)"},
            {"rm: chunk resized", "damaged at"},
            {"swf: range deleted", "damaged at"},
            {"swf: range duplicated", "damaged at"},
            {"swf: range moved", "damaged at"},
            {"swf: range zeroed", "damaged at"},
            {"swf: chunk resized", "damaged at 00:00:00 (reading ended at byte"},
        };
        for (const char* type : {"flv", "avi", "mpeg", "mp4", "rm", "swf"}) {
            const QString container(type);
            const QByteArray clip = ReadFileBytes(Clip(container));
            for (const auto& [damage, name] : damages) {
                const QByteArray damaged = DamageStructure(clip, container, damage);
                if (container == "mpeg" && damaged.isEmpty()) continue;  // no chunks of its own
                const QString row = QString("%1: %2").arg(type, name);
                QTest::newRow(qPrintable(row))
                    << container << damaged << QStringList()
                    << int(refusals.contains(row) ? Outcome::Refused : Outcome::Converts)
                    << refusals.value(row) << ClipSeconds;
            }
        }
    }

    void structuralDamage() { damagedSource(); }

    void damagedSource() {
        QFETCH(QString, container);
        QFETCH(QByteArray, damaged);
        QFETCH(QStringList, cut);
        QFETCH(int, outcome);
        QFETCH(QString, reason);
        QFETCH(double, seconds);
        QVERIFY2(!damaged.isEmpty(), "the fixture is not laid out as the damage expects");
        const QString tag = QString(QTest::currentDataTag()).replace(QRegularExpression("[^a-z0-9]+"), "_");
        const QString source = work.filePath(tag + "." + container);
        QVERIFY(WriteFileBytes(source, damaged));
        const QString output = work.filePath(tag + "-converted.mp4");

        // RealMedia goes through mxenc and its script, as the program does it.
        const bool realMedia = container == "rm";
        const QString input = realMedia ? WriteAvsScript(work.path(), source, "25") : source;
        const QStringList options{"-vcodec", "mpeg4",   "-acodec", "aac", "-b",      "128",
                                  "-s",      "160x120", "-r",      "15",  "-aspect", "4:3",
                                  "-ab",     "64",      "-ac",     "1",   "-ar",     "44100"};
        const QString program = realMedia ? "mxenc" : "encx";
        const EncoderResult run =
            RunEncoderProgram(program, QStringList{"-y", "-i", input} + options + cut + QStringList{output});

        QVERIFY(!run.crashed && !run.timedOut);
        QVERIFY2(run.peakKb < PeakLimitKb, qPrintable(QString("peak %1 kB").arg(run.peakKb)));
        QVERIFY(!QFile::exists(PartialPathOf(output)));
        const QString err = QString::fromUtf8(run.err);
        if (outcome == int(Outcome::Converts)) QVERIFY2(run.exitCode == 0, qPrintable(err));
        if (outcome == int(Outcome::Refused)) QVERIFY2(run.exitCode != 0, "converted");
        if (run.exitCode != 0) {
            // One line that says what is wrong with which file, and no output.
            const QString line = err.section('\r', -1);
            QVERIFY2(line.startsWith(program + ": ") && line.count('\n') == 1, qPrintable(line));
            QVERIFY2(line.contains(source), qPrintable(line));
            if (!reason.isEmpty()) QVERIFY2(line.contains(reason), qPrintable(line));
            QVERIFY(!QFile::exists(output));
            return;
        }
        const MediaFacts facts = ProbeMedia(output);
        QVERIFY(facts.readable);
        const double length = LongestStream(facts);
        QVERIFY2(length <= seconds + LengthSlack, qPrintable(QString("%1 s").arg(length)));
        // A repaired timeline keeps what the source holds.
        if (outcome == int(Outcome::Converts))
            QVERIFY2(length >= seconds - LengthSlack, qPrintable(QString("%1 s").arg(length)));
    }
};

QTEST_GUILESS_MAIN(EncoderDamageTest)
#include "tst_encoderDamage.moc"
