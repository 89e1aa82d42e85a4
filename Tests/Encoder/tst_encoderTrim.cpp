// Trims are frame-accurate: the first output picture is the source picture at
// the start time, whatever the container and however far the key frame before
// it lies, and the output lasts the asked length within one output frame.
#include <QTemporaryDir>
#include <QtTest>

#include "EncoderHarness.h"
#include "MediaFixtures.h"

namespace {

// The number of the source picture on screen at `seconds`, by the source's
// own timestamps (which the tool that made it does not always set to N / 25).
int ShownAt(const QList<NumberedFrame>& source, double seconds) {
    // Starts at -1, so a time before every source picture yields -1. Each frame at or before the
    // time overwrites the result, so with frames listed in display order the latest one wins. The
    // 0.5 ms of slack keeps a frame stamped 3.0004 s counted as on screen at 3 s despite timestamp
    // rounding.
    int shown = -1;
    for (const NumberedFrame& f : source)
        if (f.seconds <= seconds + 0.0005) shown = f.number;
    return shown;
}

// Drops the times and keeps the numbers in the order FrameNumbers gave them, so whole lists of
// numbers can be compared.
QList<int> Numbers(const QList<NumberedFrame>& frames) {
    QList<int> numbers;
    for (const NumberedFrame& f : frames) numbers << f.number;
    return numbers;
}

}  // namespace

// Each test makes a numbered fixture clip, runs the encoder on it and reads back which source
// picture every output frame shows. `work` holds the outputs, one file per data row, and
// QTemporaryDir removes it when the test object goes.
class EncoderTrimTest : public QObject {
    Q_OBJECT
    QTemporaryDir work;

private Q_SLOTS:
    // Every test writes into `work`, so a directory that could not be made stops the run before
    // any encode.
    void initTestCase() { QVERIFY(work.isValid()); }

    // Rows give the fixture's file name and the arguments that make it, the trim start as
    // hh:mm:ss, the trim length in whole seconds and the output rate. The expected frame count is
    // length × rate, e.g. 4 × 25 = 100 frames.
    void firstFrameAndLength_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QStringList>("codec");
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("rate");
        // A group of 250 pictures with three B-frames, which the rows that use it call one key
        // frame: a start at 3 or 5 s lies far from the nearest key frame, and pictures arrive
        // reordered.
        const QStringList longGopH264{"-c:v", "libx264", "-g", "250", "-bf", "3", "-c:a", "aac"};
        QTest::newRow("mp4 H.264, one key frame, 25 fps out")
            << "numbered-h264.mp4" << longGopH264 << "00:00:03" << 4 << 25;
        QTest::newRow("mp4 H.264, one key frame, 15 fps out")
            << "numbered-h264.mp4" << longGopH264 << "00:00:05" << 3 << 15;
        // At 11 fps there is a slot every 0.0909 s, which falls between 25 fps source pictures, so
        // the frames chosen are not a plain every-nth pick; 2 s gives 22 frames.
        QTest::newRow("mp4 H.264, 11 fps out") << "numbered-h264.mp4" << longGopH264 << "00:00:01" << 2 << 11;
        QTest::newRow("mpg MPEG-1") << "numbered.mpg"
                                    << QStringList{"-c:v", "mpeg1video", "-c:a", "mp2", "-f", "mpeg"}
                                    << "00:00:04" << 2 << 15;
        // Key frames come every 100 pictures; if the fixture runs at 25 fps that is every 4 s, and
        // the 2 s start lands between two of them.
        QTest::newRow("avi MPEG-4") << "numbered.avi"
                                    << QStringList{"-c:v", "mpeg4", "-g", "100", "-c:a", "mp3"} << "00:00:02"
                                    << 3 << 15;
        QTest::newRow("flv") << "numbered.flv" << QStringList{"-c:v", "flv", "-g", "60", "-c:a", "mp3"}
                             << "00:00:03" << 2 << 15;
        QTest::newRow("wmv") << "numbered.wmv" << QStringList{"-c:v", "wmv2", "-c:a", "wmav2", "-f", "asf"}
                             << "00:00:06" << 2 << 15;
        // No timestamps at all: its pictures are counted at its rate.
        QTest::newRow("raw H.264") << "numbered.h264" << QStringList{"-c:v", "libx264", "-g", "250", "-bf",
                                                                     "3",    "-an",     "-f", "h264"}
                                   << "00:00:03" << 2 << 25;
        // The only row whose source goes through a script and the mxenc program instead of encx
        // (see the realMedia branch below).
        QTest::newRow("rm through mxenc")
            << "numbered.rm" << QStringList{"-c:v", "rv20", "-c:a", "ac3"} << "00:00:02" << 3 << 15;
    }

    void firstFrameAndLength() {
        QFETCH(QString, fileName);
        QFETCH(QStringList, codec);
        QFETCH(QString, start);
        QFETCH(int, length);
        QFETCH(int, rate);
        // Built from the row's codec arguments; the three H.264 rows share one fixture file name
        // and one set of arguments.
        const QString source = NumberedClip(fileName, 8, 25, codec);
        QVERIFY2(!source.isEmpty(), "fixture");
        // The fixture itself must be readable frame by frame.
        const QList<NumberedFrame> sourceFrames = FrameNumbers(source);
        // If the fixture's own first pictures do not read back as 0, 1, 2, the fault lies in the
        // fixture or in FrameNumbers, and the row stops here before the encoder is run.
        QCOMPARE(Numbers(sourceFrames).mid(0, 3), (QList<int>{0, 1, 2}));

        const bool realMedia = fileName.endsWith(".rm");
        // A .rm fixture is wrapped in a script that names it at 25 fps, and mxenc reads that
        // script; every other fixture goes to encx as it is.
        const QString input = realMedia ? WriteAvsScript(work.path(), source, "25") : source;
        // The data tag, with spaces turned into underscores, names the output, so each row writes
        // its own file.
        const QString output = work.filePath(QString(QTest::currentDataTag()).replace(' ', '_') + ".mp4");
        const EncoderResult run = RunEncoderProgram(realMedia ? "mxenc" : "encx", {"-y",
                                                                                   "-i",
                                                                                   input,
                                                                                   "-vcodec",
                                                                                   "mpeg4",
                                                                                   "-acodec",
                                                                                   "aac",
                                                                                   "-b",
                                                                                   "1024",
                                                                                   "-s",
                                                                                   "160x120",
                                                                                   "-r",
                                                                                   QString::number(rate),
                                                                                   "-aspect",
                                                                                   "4:3",
                                                                                   "-ab",
                                                                                   "64",
                                                                                   "-ac",
                                                                                   "1",
                                                                                   "-ar",
                                                                                   "44100",
                                                                                   "-ss",
                                                                                   start,
                                                                                   "-t",
                                                                                   QString::number(length),
                                                                                   output});
        // A nonzero exit and a crash both fail the row, with the encoder's error output as the
        // message.
        QVERIFY2(run.exitCode == 0 && !run.crashed, run.err.constData());

        // Only hh:mm:ss is read: "00:00:03" gives 3000 ms, so 3.0 s.
        const double startSeconds = QTime::fromString(start, "hh:mm:ss").msecsSinceStartOfDay() / 1000.0;
        const QList<int> numbers = Numbers(FrameNumbers(output));
        // Exactly length × rate frames, no more and no fewer: e.g. 3 s at 15 fps must give 45.
        QCOMPARE(numbers.size(), length * rate);
        // Checked on its own, ahead of the loop, so a wrong start shows both numbers in the
        // failure.
        QCOMPARE(numbers.first(), ShownAt(sourceFrames, startSeconds));
        // Slot k stands for start + k / rate. For example, with a start of 5 s at 15 fps, slot 1
        // is 5.0667 s; by timestamps of n / 25 that is source picture 126 (5.0667 × 25 = 126.7,
        // rounded down).
        for (int k = 0; k < numbers.size(); ++k)
            QVERIFY2(numbers[k] == ShownAt(sourceFrames, startSeconds + double(k) / rate),
                     qPrintable(QString("output frame %1 shows %2").arg(k).arg(numbers[k])));

        const MediaFacts facts = ProbeMedia(output);
        // QStringList::contains matches whole items, so only the raw H.264 row, made with "-an",
        // expects no sound stream.
        const bool sound = !codec.contains("-an");
        QCOMPARE(facts.video.size(), 1);
        QCOMPARE(facts.audio.size(), sound ? 1 : 0);
        // The video stream may miss the asked length by one output frame plus 1 ms, e.g. 1/15 s +
        // 0.001 = 0.0677 s at 15 fps.
        QVERIFY(qAbs(facts.video.first().seconds - length) <= 1.0 / rate + 0.001);
        // Sound has no frame grid to round to, so it must end within 30 ms of the asked length.
        if (sound)
            QVERIFY2(qAbs(facts.audio.first().seconds - length) < 0.03,
                     qPrintable(QString::number(facts.audio.first().seconds)));
    }

    // Slideshows and screen recordings: pictures seconds apart (variable
    // frame rate, as MP4 and Matroska allow), within the stated length. The
    // gaps are content: each picture is held until the next, at the output's
    // rate, for the whole length.
    void picturesSecondsApart_data() {
        // Each fixture has three pictures, at 0, gap and 2 × gap seconds; bFrames adds B-frames to
        // the fixture, and codec is its video codec.
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<int>("gap");  // seconds between pictures; three pictures
        QTest::addColumn<bool>("sound");
        QTest::addColumn<bool>("bFrames");
        QTest::addColumn<QString>("codec");
        QTest::newRow("mkv, 12 s apart") << "slides-12.mkv" << 12 << false << false << "mpeg4";
        QTest::newRow("mp4, 20 s apart") << "slides-20.mp4" << 20 << false << false << "mpeg4";
        QTest::newRow("mp4, 20 s apart, sound") << "slides-20-sound.mp4" << 20 << true << false << "mpeg4";
        QTest::newRow("mp4, 20 s apart, sound, B-frames")
            << "slides-20-sound-b.mp4" << 20 << true << true << "mpeg4";
        QTest::newRow("mkv, 12 s apart, sound, B-frames")
            << "slides-12-sound-b.mkv" << 12 << true << true << "mpeg4";
        // Its last picture is decoded before the one shown ahead of it, and
        // no sound stream reaches the end of the stated length.
        QTest::newRow("mp4 H.264, 20 s apart, B-frames")
            << "slides-20-h264-b.mp4" << 20 << false << true << "libx264";
    }

    void picturesSecondsApart() {
        QFETCH(QString, fileName);
        QFETCH(int, gap);
        QFETCH(bool, sound);
        QFETCH(bool, bFrames);
        QFETCH(QString, codec);
        // As made by: ffmpeg -f lavfi -i testsrc=...:rate=1:duration=3
        //   -vf setpts=PTS*12 -fps_mode vfr -c:v mpeg4 gap.mkv
        QStringList args{"-f", "lavfi", "-i", NumberedPictures(3, 1)};
        // The tone lasts 2 × gap + 1 s, the same as the stated length checked below, e.g. 41 s for
        // a 20 s gap.
        if (sound)
            args << "-f"
                 << "lavfi"
                 << "-i" << QString("sine=frequency=330:sample_rate=44100:duration=%1").arg(2 * gap + 1);
        // setpts multiplies each timestamp of the 1 fps pictures by the gap, spreading them 12 or
        // 20 s apart. Variable frame rate output keeps those gaps instead of filling them with
        // repeated pictures.
        args << "-vf" << QString("setpts=PTS*%1").arg(gap) << "-fps_mode"
             << "vfr"
             << "-c:v" << codec << "-pix_fmt"
             << "yuv420p";
        // Two B-frames, so a later picture is decoded before the one shown ahead of it.
        if (bFrames)
            args << "-bf"
                 << "2";
        if (sound)
            args << "-c:a"
                 << "aac";
        const QString source = MediaFixture(fileName, args);
        QVERIFY2(!source.isEmpty(), "fixture");
        const QList<NumberedFrame> sourceFrames = FrameNumbers(source);
        // Exactly three pictures must decode, which shows that no repeats fill the gaps in the
        // fixture.
        QCOMPARE(Numbers(sourceFrames), (QList<int>{0, 1, 2}));

        const QString output = work.filePath(QString(QTest::currentDataTag()).replace(' ', '_') + ".mp4");
        // There is no -ss or -t, so the whole source is encoded at 15 fps, and the held pictures
        // have to come from the encoder.
        const EncoderResult run =
            RunEncoderProgram("encx", {"-y",  "-i",  source,    "-vcodec", "mpeg4", "-acodec", "aac", "-b",
                                       "256", "-s",  "160x120", "-r",      "15",    "-aspect", "4:3", "-ab",
                                       "64",  "-ac", "1",       "-ar",     "44100", output});
        QVERIFY2(run.exitCode == 0 && !run.crashed, run.err.constData());

        // The whole stated length: the last picture's second after it.
        const double length = 2 * gap + 1;
        const QList<int> numbers = Numbers(FrameNumbers(output));
        // One frame of slack either way: for a 20 s gap, 41 s × 15 = 615 frames, so anything from
        // 614 to 616 passes.
        QVERIFY2(qAbs(numbers.size() - length * 15) <= 1, qPrintable(QString::number(numbers.size())));
        // The first picture, shown a moment late behind B-frames, also stands
        // in for the moment before it.
        for (int k = 0; k < numbers.size(); ++k)
            QVERIFY2(
                numbers[k] == ShownAt(sourceFrames, std::max(double(k) / 15, sourceFrames.first().seconds)),
                qPrintable(QString("output frame %1 shows %2").arg(k).arg(numbers[k])));
        // The video must last 2 × gap + 1 s to within one output frame plus 1 ms.
        const MediaFacts facts = ProbeMedia(output);
        QVERIFY2(qAbs(facts.video.first().seconds - length) <= 1.0 / 15 + 0.001,
                 qPrintable(QString::number(facts.video.first().seconds)));
        // Sound is allowed 50 ms here, more than the 30 ms of the trim rows.
        if (sound)
            QVERIFY2(qAbs(facts.audio.first().seconds - length) < 0.05,
                     qPrintable(QString::number(facts.audio.first().seconds)));
    }

    // Music, podcasts and voice memos with a cover: one picture, then sound
    // for long. Players hold the picture, so a cut after it still shows it.
    void stillPictureWithLongSound() {
        // One picture followed by 12 s of tone, so the trim from 8 s starts long after the only
        // picture's timestamp.
        const QString source =
            MediaFixture("cover-long-sound.mp4", {"-f", "lavfi", "-i", NumberedPictures(1, 1), "-f", "lavfi",
                                                  "-i", "sine=frequency=330:sample_rate=44100:duration=12",
                                                  "-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a", "aac"});
        QVERIFY2(!source.isEmpty(), "fixture");
        // Reading the fixture back must give the single picture, numbered 0.
        QCOMPARE(Numbers(FrameNumbers(source)), (QList<int>{0}));
        const QString output = work.filePath("cover-cut.mp4");
        // Trim from 8 s for 3 s, a span with no picture of its own in the source.
        const EncoderResult run = RunEncoderProgram(
            "encx", {"-y", "-i",      source,  "-vcodec", "mpeg4",   "-acodec", "aac", "-b",  "256",
                     "-s", "160x120", "-r",    "15",      "-aspect", "4:3",     "-ab", "64",  "-ac",
                     "1",  "-ar",     "44100", "-ss",     "8",       "-t",      "3",   output});
        QVERIFY2(run.exitCode == 0 && !run.crashed, run.err.constData());
        // value(0, -2) gives -2 for an output with no frames, so that case fails the comparison
        // instead of reading from an empty list.
        QCOMPARE(Numbers(FrameNumbers(output)).value(0, -2), 0);
        const MediaFacts facts = ProbeMedia(output);
        // The cut keeps both streams, and the sound still runs the 3 s asked, to within 50 ms.
        QCOMPARE(facts.video.size(), 1);
        QCOMPARE(facts.audio.size(), 1);
        QVERIFY2(qAbs(facts.audio.first().seconds - 3) < 0.05,
                 qPrintable(QString::number(facts.audio.first().seconds)));
    }
};

// Builds main() with a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(EncoderTrimTest)
#include "tst_encoderTrim.moc"
