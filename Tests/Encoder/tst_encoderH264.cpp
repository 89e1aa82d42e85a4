// The H.264 output: its size is a box the picture fits in with its own shape
// and way up, it is High-profile H.264 with AAC in an MP4 whose index comes
// first, its rate control holds the asked average, and -fit fills a size
// without passing it, or refuses at once a size the sound alone overfills.
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "EncoderHarness.h"
#include "MediaFixtures.h"

namespace {

// The names of the top-level boxes of an MP4 file, in file order.
QStringList TopLevelBoxes(const QString& path) {
    // An unopenable file gives an empty list, so the moov/mdat check below fails instead of
    // reading garbage.
    QFile file(path);
    QStringList boxes;
    if (!file.open(QIODevice::ReadOnly)) return boxes;
    while (!file.atEnd()) {
        // Sixteen bytes cover the 4-byte big-endian size, the 4-byte type and the 8-byte large
        // size that follows when the 32-bit size is 1; fewer than 8 bytes left cannot be a box
        // header.
        const QByteArray header = file.read(16);
        if (header.size() < 8) break;
        quint64 size = qFromBigEndian<quint32>(header.constData());
        // A 32-bit size of 1 means the real size is the 64-bit field after the type. A size of 0
        // is below 8, so its type is still listed and the loop then stops.
        if (size == 1 && header.size() == 16) size = qFromBigEndian<quint64>(header.constData() + 8);
        boxes << QString::fromLatin1(header.mid(4, 4));
        // Seeks from the box's start, which is the current position minus the bytes just read, by
        // the box size: a 32-byte box at offset 0 leaves the position at 16, so the seek goes to
        // 16 - 16 + 32 = 32. A size under 8 would not move forward, so the loop stops there.
        if (size < 8 || !file.seek(file.pos() - header.size() + static_cast<qint64>(size))) break;
    }
    return boxes;
}

// A clip whose every picture is new noise over a moving pattern: the rate
// control has to spend what it is given, as with filmed content.
QString BusyClip(const QString& size, int seconds) {
    // The fixture name carries both size and length, so each combination gets its own file. CRF 16
    // keeps the noise in the source, and both inputs last `seconds`.
    return MediaFixture(
        QString("busy-%1-%2s.mp4").arg(size).arg(seconds),
        {"-f", "lavfi", "-i", QString("testsrc2=s=%1:r=30:d=%2,noise=alls=25:allf=t").arg(size).arg(seconds),
         "-f", "lavfi", "-i", QString("sine=d=%1").arg(seconds), "-c:v", "libx264", "-preset", "ultrafast",
         "-crf", "16", "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest"});
}

// `-b` is in kbits/s, as averageBitrateHeld compares it with the probed bit_rate divided by 1000.
// The audio settings are the ones pictureFitsTheBox expects: 48000 Hz and 2 channels.
QStringList H264Options(const QString& box, int kbps) {
    return {"-vcodec", "h264", "-acodec", "aac", "-b",   QString::number(kbps), "-s", box, "-ab",
            "128",     "-ac",  "2",       "-ar", "48000"};
}

}  // namespace

// Every output goes into `work`, one temporary directory shared by all test functions of a run.
class EncoderH264Test : public QObject {
    Q_OBJECT
    QTemporaryDir work;

    // The options come between the input and the output path, so the output file is always the
    // last argument.
    EncoderResult run(const QString& source, const QString& output, const QStringList& options) {
        return RunEncoderProgram("encx", QStringList{"-y", "-i", source} + options + QStringList{output},
                                 120000);
    }

private Q_SLOTS:
    // If the directory cannot be made, QtTest skips every later test function.
    void initTestCase() { QVERIFY(work.isValid()); }

    void pictureFitsTheBox_data() {
        QTest::addColumn<QString>("sourceSize");
        QTest::addColumn<QString>("rotation");  // display matrix; empty for none
        QTest::addColumn<QString>("aspect");    // the container's display aspect; empty for none
        QTest::addColumn<QString>("container");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("frame");
        // 1920x1080 scales by exactly 2/3 to fill 1280x720.
        QTest::newRow("landscape 1080p in 720p") << "1920x1080"
                                                 << ""
                                                 << ""
                                                 << "mp4"
                                                 << "1280x720"
                                                 << "1280x720";
        // Turned by -90 the picture stands 1080 wide and 1920 high, and the box is taken the same
        // way up: 1080x1920 at 2/3 gives 720x1280.
        QTest::newRow("filmed upright") << "1920x1080"
                                        << "-90"
                                        << ""
                                        << "mp4"
                                        << "1280x720"
                                        << "720x1280";
        // The height limits: 1080 goes to 720, so the width is 1440 * 720 / 1080 = 960.
        QTest::newRow("4:3") << "1440x1080"
                             << ""
                             << ""
                             << "mp4"
                             << "1280x720"
                             << "960x720";
        // 640x360 already fits 1920x1080, so its size is kept rather than scaled up.
        QTest::newRow("small source never enlarged") << "640x360"
                                                     << ""
                                                     << ""
                                                     << "mp4"
                                                     << "1920x1080"
                                                     << "640x360";
        // 321x241 needs no scaling to fit 854x480, yet each odd side drops to the even number
        // below it.
        QTest::newRow("odd sides") << "321x241"
                                   << ""
                                   << ""
                                   << "mp4"
                                   << "854x480"
                                   << "320x240";
        // Anamorphic, 720x576 shown as 16:9, said only by the container (the
        // MP4 pixel aspect box, the Matroska display size), as players show it.
        QTest::newRow("16:9 in the MP4 box only") << "720x576"
                                                  << ""
                                                  << "16:9"
                                                  << "mp4"
                                                  << "1280x720"
                                                  << "1024x576";
        // Same as the MP4 row: 576 high shown at 16:9 is 576 * 16 / 9 = 1024 wide, which fits
        // 1280x720 unscaled, with square pixels.
        QTest::newRow("16:9 in the Matroska display size only") << "720x576"
                                                                << ""
                                                                << "16:9"
                                                                << "mkv"
                                                                << "1280x720"
                                                                << "1024x576";
    }

    void pictureFitsTheBox() {
        QFETCH(QString, sourceSize);
        QFETCH(QString, rotation);
        QFETCH(QString, aspect);
        QFETCH(QString, container);
        QFETCH(QString, box);
        QFETCH(QString, frame);
        QString source = TestClip("h264-box-" + sourceSize + ".mp4", 1, sourceSize, 10);
        QVERIFY(!source.isEmpty());
        // A stream copy with rotate metadata changes only how the picture is shown, not its
        // pixels.
        if (!rotation.isEmpty()) {
            source = MediaFixture("h264-box-" + sourceSize + "-turned" + rotation + ".mp4",
                                  {"-i", source, "-c", "copy", "-metadata:s:v:0", "rotate=" + rotation});
            QVERIFY(!source.isEmpty());
        }
        if (!aspect.isEmpty()) {
            // The aspect's colon becomes an x so the fixture name is a usable file name; the
            // extension decides which container records the aspect.
            source = MediaFixture(
                "h264-box-" + sourceSize + "-shown" + QString(aspect).replace(':', 'x') + "." + container,
                {"-i", source, "-c", "copy", "-aspect", aspect});
            QVERIFY(!source.isEmpty());
        }
        const QString output =
            work.filePath("box-" + QString(QTest::currentDataTag()).replace(' ', '-') + ".mp4");
        const EncoderResult result = run(source, output, H264Options(box, 800));
        QVERIFY2(result.exitCode == 0, result.err.constData());
        const auto video = ProbeStream(output, "v:0", "codec_name,profile,width,height,sample_aspect_ratio");
        QCOMPARE(video.value("codec_name"), QString("h264"));
        QCOMPARE(video.value("profile"), QString("High"));
        QCOMPARE(video.value("width") + "x" + video.value("height"), frame);
        // The frame size already carries the shape, so the pixels must be square or unmarked.
        QVERIFY(video.value("sample_aspect_ratio") == "1:1" || video.value("sample_aspect_ratio") == "N/A");
        const auto audio = ProbeStream(output, "a:0", "codec_name,profile,sample_rate,channels");
        QCOMPARE(audio.value("codec_name"), QString("aac"));
        QCOMPARE(audio.value("profile"), QString("LC"));
        QCOMPARE(audio.value("sample_rate"), QString("48000"));
        QCOMPARE(audio.value("channels"), QString("2"));
        // The index before the data, so the file plays while it loads.
        const QStringList boxes = TopLevelBoxes(output);
        // If mdat is missing, indexOf gives -1 and this check fails; the box list goes into the
        // failure message.
        QVERIFY2(boxes.indexOf("moov") >= 0 && boxes.indexOf("moov") < boxes.indexOf("mdat"),
                 qPrintable(boxes.join(' ')));
    }

    void averageBitrateHeld_data() {
        QTest::addColumn<QString>("size");
        QTest::addColumn<int>("kbps");
        QTest::newRow("640x360 at 800") << "640x360" << 800;
        QTest::newRow("720p at 2500") << "1280x720" << 2500;
    }

    void averageBitrateHeld() {
        QFETCH(QString, size);
        QFETCH(int, kbps);
        // The source is already at the output size, so the measured rate reflects rate control,
        // not scaling.
        const QString source = BusyClip(size, 8);
        QVERIFY(!source.isEmpty());
        const QString output = work.filePath("rate-" + size + ".mp4");
        const EncoderResult result = run(source, output, H264Options(size, kbps));
        QVERIFY2(result.exitCode == 0, result.err.constData());
        const double measured = ProbeStream(output, "v:0", "bit_rate").value("bit_rate").toDouble() / 1000;
        // A 5% band around the asked rate: at 2500 kbps the measured rate must lie between 2375
        // and 2625.
        QVERIFY2(qAbs(measured - kbps) <= kbps * 0.05, qPrintable(QString::number(measured)));
    }

    // -fit works for every output type: the whole file at most the size and
    // at least 85 % of it.
    void fitsTheSize_data() {
        // Whole option lists, so each row can describe a different output type.
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("extension");
        QTest::newRow("h264") << H264Options("1280x720", 2500) << "mp4";
        QTest::newRow("mpeg4") << QStringList{"-vcodec", "mpeg4",   "-acodec", "aac", "-b",      "1024",
                                              "-s",      "640x480", "-r",      "15",  "-aspect", "4:3",
                                              "-ab",     "64",      "-ac",     "1",   "-ar",     "44100"}
                               << "mp4";
    }

    void fitsTheSize() {
        QFETCH(QStringList, options);
        QFETCH(QString, extension);
        const QString source = BusyClip("640x360", 10);
        QVERIFY(!source.isEmpty());
        const QString output = work.filePath(QString("fit-%1.%2").arg(QTest::currentDataTag(), extension));
        // `-fit` is given in MB; the check below counts 0.5 MB as 500000 bytes.
        const EncoderResult result = run(source, output, options + QStringList{"-fit", "0.5"});
        QVERIFY2(result.exitCode == 0, result.err.constData());
        const qint64 bytes = QFileInfo(output).size();
        // 425000 is 85% of 500000.
        QVERIFY2(bytes <= 500000 && bytes >= 425000, qPrintable(QString::number(bytes)));
    }

    // The sound alone is 128 kbits/s for 10 s, i.e. 128000 * 10 / 8 = 160000 bytes = 0.16 MB,
    // which is more than the 0.1 MB asked.
    void soundOverfillsTheSize() {
        const QString source = BusyClip("640x360", 10);
        QVERIFY(!source.isEmpty());
        const QString output = work.filePath("too-small.mp4");
        const EncoderResult result =
            run(source, output, H264Options("1280x720", 2500) + QStringList{"-fit", "0.1"});
        // The message must match exactly, including the trailing newline.
        QCOMPARE(result.exitCode, 1);
        QCOMPARE(QString::fromUtf8(result.err),
                 QString("encx: 10 seconds cannot fit in 0.1 MB: the sound alone needs 0.16 MB\n"));
        // Neither the output nor its partial file may exist, so the refusal happens before
        // anything is written.
        QVERIFY(!QFile::exists(output));
        QVERIFY(!QFile::exists(PartialPathOf(output)));
    }
};

// This is a test without a GUI; including the moc file provides the Q_OBJECT code for the class
// declared in this .cpp.
QTEST_GUILESS_MAIN(EncoderH264Test)
#include "tst_encoderH264.moc"
