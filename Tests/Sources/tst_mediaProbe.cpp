// Durations, HDR kinds and decoder checks read with libavformat from
// generated clips.
#include "MediaFixtures.h"
#include "Platform/MediaProbe.h"
#include "SourceClips.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Each test builds its own MediaProbe except oneProbeServesManyFiles, which reuses one probe to
// show that earlier files leave no state behind.
class MediaProbeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void durationSeconds_data();
    void durationSeconds();
    void oneProbeServesManyFiles();
    void nameThatLooksLikeAProtocol();
    void decoderForEveryStream();
    void hdrKind_data();
    void hdrKind();

private:
    // Holds the garbage file and the protocol-like copies; checked valid once in initTestCase
    // before any test writes to it.
    QTemporaryDir temp_;
};

void MediaProbeTest::initTestCase() {
    QVERIFY(temp_.isValid());
}

void MediaProbeTest::durationSeconds_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("seconds");
    QTest::newRow("mp4") << TestClip("probe-3s.mp4", 3) << 3;
    // 2.9 seconds expects 2: the duration is cut to whole seconds, not rounded to 3.
    QTest::newRow("truncated, not rounded") << TestClip("probe-2.9s.avi", 2.9) << 2;
    QTest::newRow("mpeg program stream") << TestClip("probe-4.5s.mpg", 4.5) << 4;
    QTest::newRow("swf has no container duration") << TestClip("probe-3s.swf", 3) << 3;
    QTest::newRow("flv") << TestClip("probe-2s.flv", 2) << 2;
    QTest::newRow("wmv") << TestClip("probe-2s.wmv", 2) << 2;
    QTest::newRow("real media") << TestClip("probe-2s.rm", 2) << 2;
    // Under a second cuts to 0, the same value a missing file or an empty path gives.
    QTest::newRow("under one second") << TestClip("probe-0.6s.mp4", 0.6) << 0;
    QTest::newRow("missing file") << QString("/nonexistent/clip.mp4") << 0;
    QTest::newRow("empty path") << QString() << 0;
}

void MediaProbeTest::durationSeconds() {
    QFETCH(QString, path);
    QFETCH(int, seconds);
    // Only a null path with a nonzero expectation fails here; the empty-path row is null on
    // purpose and expects 0.
    if (path.isNull() && seconds != 0) QFAIL("fixture could not be made");
    MediaProbe probe;
    QCOMPARE(probe.DurationSeconds(path), seconds);
}

void MediaProbeTest::oneProbeServesManyFiles() {
    const QString garbage = temp_.filePath("garbage.avi");
    QFile file(garbage);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Bytes of one repeated value form no container, so this file must probe as 0 seconds.
    file.write(QByteArray(4096, '\x5a'));
    file.close();
    const QString clip = TestClip("probe-3s.mp4", 3);
    const QString swf = TestClip("probe-3s.swf", 3);
    QVERIFY(!clip.isEmpty() && !swf.isEmpty());

    // The order swf, unreadable file, mp4, swf again checks that a failure or a different format
    // does not change the next result.
    MediaProbe probe;
    QCOMPARE(probe.DurationSeconds(swf), 3);
    QCOMPARE(probe.DurationSeconds(garbage), 0);
    QCOMPARE(probe.DurationSeconds(clip), 3);
    QCOMPARE(probe.DurationSeconds(swf), 3);
}

void MediaProbeTest::nameThatLooksLikeAProtocol() {
    const QString clip = TestClip("probe-3s.mp4", 3);
    QVERIFY(!clip.isEmpty());
    // Lets each bare name resolve to its copy in temp_ for the relative probe below.
    QDir::setCurrent(temp_.path());
    for (const QString& name : {QString("pipe:0"), QString("rtp:clip.mp4"), QString("a b\\c.mp4")}) {
        // QFile::copy will not overwrite, so a copy left from before is removed first.
        QFile::remove(temp_.filePath(name));
        QVERIFY(QFile::copy(clip, temp_.filePath(name)));
        MediaProbe probe;
        QCOMPARE(probe.DurationSeconds(temp_.filePath(name)), 3);
        QCOMPARE(probe.DurationSeconds(name), 3);  // relative to the current folder
    }
}

void MediaProbeTest::decoderForEveryStream() {
    const QString clip = TestClip("probe-3s.mp4", 3);
    const QString partial = UndecodableAudioClip();
    QVERIFY(!clip.isEmpty() && !partial.isEmpty());
    QVERIFY(HasDecoderForEveryStream(clip));
    QVERIFY(HasDecoderForEveryStream(TestClip("probe-2s.rm", 2)));
    MediaProbe probe;
    QCOMPARE(probe.DurationSeconds(partial), 2);  // listed, though not playable
    QVERIFY(!HasDecoderForEveryStream(partial));
    // A missing file gives false.
    QVERIFY(!HasDecoderForEveryStream("/nonexistent/clip.mp4"));
}

void MediaProbeTest::hdrKind_data() {
    QTest::addColumn<QString>("transfer");
    QTest::addColumn<QString>("kind");
    QTest::newRow("HLG") << "arib-std-b67"
                         << "HLG";
    QTest::newRow("PQ") << "smpte2084"
                        << "PQ";
    QTest::newRow("10-bit SDR") << "bt709"
                                << "";
}

void MediaProbeTest::hdrKind() {
    QFETCH(QString, transfer);
    QFETCH(QString, kind);
    // Only the SDR row gets bt709 primaries; both HDR transfers are paired with bt2020.
    const QString primaries = transfer == "bt709" ? "bt709" : "bt2020";
    // Each transfer gets its own fixture name, e.g. probe-smpte2084.mp4, of one second of 10-bit
    // HEVC.
    const QString clip = MediaFixture(
        "probe-" + transfer + ".mp4",
        {"-f", "lavfi", "-i", "testsrc2=s=160x120:r=25:d=1", "-pix_fmt", "yuv420p10le", "-c:v", "libx265",
         "-x265-params", "log-level=error", "-color_primaries", primaries, "-color_trc", transfer});
    QVERIFY(!clip.isEmpty());
    MediaProbe probe;
    const MediaSummary summary = probe.Summary(clip);
    // The bt709 row expects an empty kind: ten bits alone do not make a clip HDR.
    QCOMPARE(summary.hdr, kind);
    QCOMPARE(summary.seconds, 1);
}

QTEST_GUILESS_MAIN(MediaProbeTest)
#include "tst_mediaProbe.moc"
