// The encoder's own rules, without running it: what command lines it takes,
// where the picture lands, which frames a constant rate keeps, the script of
// RealMedia sources, the AMR-NB modes and the status line.
#include <QtTest>

#include <cstring>

#include "AvsScript.h"
#include "EncodeError.h"
#include "FrameRateStage.h"
#include "H264Packets.h"
#include "Options.h"
#include "PictureFit.h"
#include "PictureShrink.h"
#include "Progress.h"
#include "SizeFit.h"
#include "TimestampRepair.h"

#include <QRegularExpression>

using namespace enc;

namespace {

// Splits on spaces and skips empty parts, so it never yields an empty argument; the test that
// needs one inserts it by hand.
std::vector<std::string> Args(const QString& line) {
    std::vector<std::string> args;
    for (const QString& a : line.split(' ', Qt::SkipEmptyParts)) args.push_back(a.toStdString());
    return args;
}

// A 30 fps output with AAC at 48000 Hz (none for 0 kbit/s).
FitRequest Request(double megabytes, int seconds, int audioKbps, int askedKbps) {
    // Sizes are decimal: 8.0 megabytes gives 8,000,000 bytes. A sound bitrate of 0 gives zero
    // sound packets; any other gives 48000 / 1024 = 46.875 packets a second, one per 1024-sample
    // AAC frame.
    FitRequest r;
    r.bytes = static_cast<int64_t>(megabytes * 1e6);
    r.lengthUs = seconds * 1000000LL;
    r.audioBitsPerSecond = audioKbps * 1000LL;
    r.audioPacketsPerSecond = audioKbps ? 48000 / 1024.0 : 0;
    r.videoFramesPerSecond = 30;
    r.askedVideoKbps = askedKbps;
    return r;
}

// Returns the message of the EncodeError that ParseOptions throws, or an empty string when the
// line is accepted. Any other exception passes through and fails the test.
QString Refusal(const QString& line) {
    try {
        ParseOptions(Args(line));
    } catch (const EncodeError& e) {
        return QString::fromStdString(e.what());
    }
    return QString();
}

// Frames 0..count-1 of a `sourceFps` clip through a stage at `outputFps`; the
// source frame number given for each slot.
QList<int> Kept(int sourceFps, int outputFps, int count, int64_t firstTime = 0, int64_t maxSlots = -1) {
    // Collects, slot by slot, the source frame number the stage gives for each output slot.
    QList<int> kept;
    // Source times count in 1/sourceFps ticks. The callback checks that slots arrive numbered 0,
    // 1, 2 … with none skipped or repeated, then records the frame's pts, which is its source
    // number.
    FrameRateStage stage({1, sourceFps}, {outputFps, 1}, maxSlots, [&](const AVFrame* f, int64_t slot, bool) {
        QCOMPARE(slot, static_cast<int64_t>(kept.size()));
        kept << static_cast<int>(f->pts);
    });
    for (int n = 0; n < count; ++n) {
        AVFrame* frame = av_frame_alloc();
        frame->format = AV_PIX_FMT_GRAY8;
        frame->width = frame->height = 2;
        // An allocation failure returns {-1}, which matches no expected list.
        if (av_frame_get_buffer(frame, 0) < 0) return QList<int>{-1};
        frame->pts = n;
        // Timing comes from best_effort_timestamp, shifted by firstTime, while pts keeps n. With
        // firstTime -3, frames 0 to 2 fall before slot 0, and the expected {3, 4, 5} shows that
        // the stage goes by the shifted time.
        frame->best_effort_timestamp = firstTime + n;
        // Each frame lasts one source tick, which gives the last frame an end: 4 frames at 10 fps
        // cover 0.4 s, so 0.4 × 15 = 6 slots at 15 fps.
        frame->pkt_duration = 1;
        stage.push(frame);
        av_frame_free(&frame);
    }
    // finish comes after every push, and the list is returned only after it, so slots the stage
    // gives out while finishing count too.
    stage.finish();
    return kept;
}

// Packets as text, one word each: stream (v or a), decoding time in ms, then
// optionally "p" and a presentation time and "d" and a duration (otherwise
// 40 ms for pictures, 25 ms for sound). "v40..200" stands for the pictures
// from 40 to 200 ms one after the other, "av40..200" for pictures and sound
// side by side over that time (each at the multiples of its duration). An
// "x" in a result is a dropped packet.
struct TextPacket {
    // 'v' for pictures or 'a' for sound, as the words write it.
    char stream;
    // All in milliseconds, matching the 1/1000 time base in which the repair tests watch both
    // streams.
    qint64 dts, pts, duration;
};

QList<TextPacket> ParsePackets(const QString& text) {
    // A word is av, v or a, then a start time that may be negative, an optional ..end, an optional
    // p with a presentation time and an optional d with a duration, e.g. "v40p120d20" or
    // "av0..100".
    static const QRegularExpression Word(R"(^(av|v|a)(-?\d+)(?:\.\.(\d+))?(?:p(-?\d+))?(?:d(\d+))?$)");
    QList<TextPacket> packets;
    for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m = Word.match(word);
        // One malformed word empties the whole list, which the callers catch by checking for an
        // empty result.
        if (!m.hasMatch()) return {};
        const qint64 from = m.captured(2).toLongLong();
        const qint64 to = m.captured(3).isEmpty() ? from : m.captured(3).toLongLong();
        const QString streams = m.captured(1);
        // Ranges walk in 5 ms steps and keep, for each stream, only the times that are multiples
        // of its step: "av0..100" gives v0 a0 a25 v40 a50 a75 v80 a100, with pictures before sound
        // at equal times. A single time (from equal to to) is kept whatever its value.
        for (qint64 t = from; t <= to; t += 5) {
            for (QChar stream : streams) {
                const qint64 step = stream == 'v' ? 40 : 25;
                if (from != to && t % step != 0) continue;
                // A p or d given on a range applies to every packet in it; without p the
                // presentation time equals the decoding time.
                const qint64 pts = m.captured(4).isEmpty() ? t : m.captured(4).toLongLong();
                const qint64 duration = m.captured(5).isEmpty() ? step : m.captured(5).toLongLong();
                packets << TextPacket{stream.toLatin1(), t, pts, duration};
            }
        }
    }
    return packets;
}

AVPacket PacketOf(const TextPacket& t) {
    AVPacket p{};
    // Pictures go to stream 0 and sound to stream 1, the two streams the repair tests watch.
    p.stream_index = t.stream == 'v' ? 0 : 1;
    p.dts = t.dts;
    p.pts = t.pts;
    p.duration = t.duration;
    return p;
}

// Undoes ParsePackets for one packet. p is written only when the presentation time differs from
// the decoding time, and d only when the duration is not the stream's default of 40 or 25 ms, so a
// packet made from "v0" prints as "v0" again.
QString PacketWord(const AVPacket& p, bool dropped) {
    if (dropped) return "x";
    QString word = QString("%1%2").arg(p.stream_index == 0 ? 'v' : 'a').arg(p.dts);
    if (p.pts != p.dts) word += QString("p%1").arg(p.pts);
    if (p.duration != (p.stream_index == 0 ? 40 : 25)) word += QString("d%1").arg(p.duration);
    return word;
}

}  // namespace

// Checks the encoder's parts directly, with no encoder run and no media files: option parsing,
// picture layout, size and bitrate arithmetic, frame selection, timestamp repair, H.264 packet
// checks, script parsing and the status line.
class EncoderUnitsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A full command line with every option given. -f 3gp names the container although the output
    // ends in .mp4, and -ss 00:00:10 and -t 95 come back as 10,000,000 and 95,000,000 µs.
    void videoTemplate() {
        const EncodeOptions o =
            ParseOptions(Args("-y -i in.avi -vcodec mpeg4 -acodec aac -b 128 -s 160x120 -r 15 -aspect 4:3 "
                              "-ab 48 -vol 200 -ac 2 "
                              "-ar 44100 -f 3gp -ss 00:00:10 -t 95 out.mp4"));
        QVERIFY(o.overwrite);
        QCOMPARE(o.input, std::string("in.avi"));
        QCOMPARE(o.output, std::string("out.mp4"));
        QVERIFY(o.videoCodecGiven);
        QVERIFY(o.audioCodec == AudioCodec::Aac);
        QCOMPARE(o.videoKbps, 128);
        QCOMPARE(o.width, 160);
        QCOMPARE(o.height, 120);
        QCOMPARE(av_q2d(*o.frameRate), 15.0);
        QCOMPARE(av_q2d(*o.aspect), 4.0 / 3);
        QCOMPARE(o.audioKbps, 48);
        QCOMPARE(o.volumePercent, 200);
        QCOMPARE(o.channels, 2);
        QCOMPARE(o.sampleRate, 44100);
        QCOMPARE(o.container, std::string("3gp"));
        QCOMPARE(o.startUs, int64_t{10000000});
        QCOMPARE(*o.durationUs, int64_t{95000000});
    }

    void audioTemplateWithoutVolume() {
        // The "no volume" fragment is one blank: it may also arrive as an empty argument.
        std::vector<std::string> args =
            Args("-y -i in.avi -acodec amr_nb -s 176x144 -b 128 -ab 48 -ac 1 -ar 8000 -f 3g2 out.3g2");
        // Index 11 is just after "-ab 48" and before "-ac", where a volume option would stand. The
        // parser must skip the empty argument and keep the 100 % default.
        args.insert(args.begin() + 11, "");
        const EncodeOptions o = ParseOptions(args);
        // There is no -vcodec on this line, so videoCodecGiven stays false, and the rate, aspect
        // and length are left unset rather than given defaults.
        QVERIFY(!o.videoCodecGiven);
        QVERIFY(o.audioCodec == AudioCodec::AmrNb);
        QCOMPARE(o.volumePercent, 100);
        QCOMPARE(o.sampleRate, 8000);
        QCOMPARE(o.channels, 1);
        QVERIFY(!o.frameRate);
        QVERIFY(!o.aspect);
        QVERIFY(!o.durationUs);
        QCOMPARE(o.container, std::string("3g2"));
    }

    // Each value of each list must parse alone on a minimal line; volume is tried from 0 to 500 in
    // steps of 25, which makes 21 values.
    void everyListValueAccepted() {
        const QStringList sizes{"128x96",  "160x120", "176x144", "220x176", "320x240",
                                "352x240", "352x288", "480x272", "640x480", "704x576"};
        for (const QString& size : sizes)
            QVERIFY2(Refusal("-i a -s " + size + " o.mp4").isEmpty(), qPrintable(size));
        for (const char* rate : {"11", "15"})
            QVERIFY(Refusal(QString("-i a -r %1 o.mp4").arg(rate)).isEmpty());
        for (int kbps : {40, 80, 128, 256, 512, 1024})
            QVERIFY(Refusal(QString("-i a -b %1 o.mp4").arg(kbps)).isEmpty());
        for (int kbps : {16, 32, 48, 64, 80, 128, 160, 192, 224})
            QVERIFY(Refusal(QString("-i a -ab %1 o.mp4").arg(kbps)).isEmpty());
        for (int rate : {22050, 32000, 44100, 48000})
            QVERIFY(Refusal(QString("-i a -ar %1 o.mp4").arg(rate)).isEmpty());
        for (int volume = 0; volume <= 500; volume += 25)
            QVERIFY(Refusal(QString("-i a -vol %1 o.mp4").arg(volume)).isEmpty());
        for (const char* aspect : {"4:3", "16:9"})
            QVERIFY(Refusal(QString("-i a -aspect %1 o.mp4").arg(aspect)).isEmpty());
        for (int channels : {1, 2}) QVERIFY(Refusal(QString("-i a -ac %1 o.mp4").arg(channels)).isEmpty());
    }

    // The reason is matched as a substring of the refusal, so each row names only the part of the
    // message that identifies its rule.
    void refused_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("reason");
        QTest::newRow("unknown option") << "-i a -qscale 3 o.mp4"
                                        << "unknown option -qscale";
        // The value-taking option is the last word, so there is nothing after it to read.
        QTest::newRow("value missing") << "-i a o.mp4 -b"
                                       << "needs a value";
        // 161 is odd, so 161x120 is refused although it reads as a size.
        QTest::newRow("odd size") << "-i a -s 161x120 o.mp4"
                                  << "invalid frame size";
        QTest::newRow("size text") << "-i a -s big o.mp4"
                                   << "invalid frame size";
        QTest::newRow("rate zero") << "-i a -r 0 o.mp4"
                                   << "invalid frame rate";
        QTest::newRow("aspect zero") << "-i a -aspect 4:0 o.mp4"
                                     << "invalid display aspect";
        QTest::newRow("volume high") << "-i a -vol 1001 o.mp4"
                                     << "-vol";
        QTest::newRow("volume negative") << "-i a -vol -5 o.mp4"
                                         << "-vol";
        QTest::newRow("three channels") << "-i a -ac 3 o.mp4"
                                        << "-ac";
        QTest::newRow("bitrate text") << "-i a -b fast o.mp4"
                                      << "-b";
        QTest::newRow("audio codec") << "-i a -acodec mp3 o.mp4"
                                     << "unsupported audio codec";
        QTest::newRow("video codec") << "-i a -vcodec hevc o.mp4"
                                     << "unsupported video codec";
        // With H.264, the parser refuses a display aspect, any container but MP4 and any sound but
        // AAC.
        QTest::newRow("h264 with a display aspect") << "-i a -vcodec h264 -aspect 16:9 o.mp4"
                                                    << "keeps the source's shape";
        QTest::newRow("h264 in 3gp") << "-i a -vcodec h264 o.3gp"
                                     << "h264 is written in MP4";
        QTest::newRow("h264 with amr_nb") << "-i a -vcodec h264 -acodec amr_nb o.mp4"
                                          << "h264 goes with aac";
        QTest::newRow("fit text") << "-i a -fit big o.mp4"
                                  << "invalid size \"big\" for -fit";
        QTest::newRow("fit zero") << "-i a -fit 0 o.mp4"
                                  << "-fit";
        QTest::newRow("fit negative") << "-i a -fit -8 o.mp4"
                                      << "-fit";
        QTest::newRow("container") << "-i a -f avi o.mp4"
                                   << "unsupported container";
        QTest::newRow("start") << "-i a -ss 1:xx o.mp4"
                               << "invalid start time";
        // A negative start, and a negative or zero length, are refused with their own wording,
        // apart from text that does not parse.
        QTest::newRow("negative start") << "-i a -ss -00:00:05 o.mp4"
                                        << "-ss cannot be negative";
        QTest::newRow("negative length") << "-i a -t -0:00:05 o.mp4"
                                         << "more than 0";
        QTest::newRow("length zero") << "-i a -t 0 o.mp4"
                                     << "more than 0";
        QTest::newRow("no input") << "o.mp4"
                                  << "no input";
        QTest::newRow("no output") << "-i a"
                                   << "no output";
        // A second bare word after the output is an unexpected argument, and an .avi output with
        // no -f has no container to go in.
        QTest::newRow("two outputs") << "-i a x.mp4 o.mp4"
                                     << "unexpected argument";
        QTest::newRow("unknown extension") << "-i a o.avi"
                                           << "cannot tell the container";
        // AMR-NB accepts only 8000 Hz mono.
        QTest::newRow("amr at 44100") << "-i a -acodec amr_nb -ar 44100 o.3gp"
                                      << "amr_nb needs -ar 8000";
        QTest::newRow("amr in stereo") << "-i a -acodec amr_nb -ac 2 o.3gp"
                                       << "amr_nb needs -ac 1";
    }

    // Besides naming the reason, every refusal must be a single line.
    void refused() {
        QFETCH(QString, line);
        QFETCH(QString, reason);
        const QString refusal = Refusal(line);
        QVERIFY2(refusal.contains(reason), qPrintable(refusal));
        QVERIFY(!refusal.contains('\n'));
    }

    // ParseTime reads whole seconds or h:m:s with an optional fraction, in microseconds:
    // "01:02:03" is 3600 + 120 + 3 = 3723 s, so 3,723,000,000 µs, and "00:00:01.25" is 1,250,000.
    // Rows of -1 mark text it must refuse: empty text, letters, an empty or signed field, a minus
    // sign or four fields.
    void times_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("us");
        QTest::newRow("clock") << "00:00:10" << qint64(10000000);
        QTest::newRow("hours") << "01:02:03" << qint64(3723000000);
        QTest::newRow("seconds") << "95" << qint64(95000000);
        QTest::newRow("fraction") << "00:00:01.25" << qint64(1250000);
        QTest::newRow("empty") << "" << qint64(-1);
        QTest::newRow("letters") << "ab" << qint64(-1);
        QTest::newRow("empty field") << "1::2" << qint64(-1);
        QTest::newRow("negative") << "-1" << qint64(-1);
        QTest::newRow("negative clock") << "-00:00:05" << qint64(-1);
        QTest::newRow("signed field") << "00:+1:05" << qint64(-1);
        QTest::newRow("four fields") << "1:2:3:4" << qint64(-1);
    }

    void times() {
        QFETCH(QString, text);
        QFETCH(qint64, us);
        const auto parsed = ParseTime(text.toStdString());
        // A refused text maps to -1, so one column covers both outcomes.
        QCOMPARE(parsed ? qint64(*parsed) : qint64(-1), us);
    }

    // NearestAmrBitrate picks the AMR-NB mode nearest the asked kbps, in bits per second. 7 kbps
    // lies 300 from 6700 and 400 from 7400, so it gets 6700; 16 and 224 both land on 12200, the
    // highest mode.
    void amrModes_data() {
        QTest::addColumn<int>("kbps");
        QTest::addColumn<int>("mode");
        QTest::newRow("4") << 4 << 4750;
        QTest::newRow("5") << 5 << 5150;
        QTest::newRow("7") << 7 << 6700;
        QTest::newRow("10") << 10 << 10200;
        QTest::newRow("16") << 16 << 12200;
        QTest::newRow("224") << 224 << 12200;
    }

    void amrModes() {
        QFETCH(int, kbps);
        QFETCH(int, mode);
        QCOMPARE(NearestAmrBitrate(kbps), mode);
    }

    // Only the fixed H.263 picture sizes pass: 128x96, 176x144, 352x288 and 704x576. 160x120,
    // 352x240 and 220x176 do not.
    void h263Sizes() {
        QVERIFY(IsH263Size(128, 96) && IsH263Size(176, 144) && IsH263Size(352, 288) && IsH263Size(704, 576));
        QVERIFY(!IsH263Size(160, 120) && !IsH263Size(352, 240) && !IsH263Size(220, 176));
    }

    void pictureFit_data() {
        QTest::addColumn<int>("frameW");
        QTest::addColumn<int>("frameH");
        QTest::addColumn<QString>("aspect");  // empty: the frame's own shape
        QTest::addColumn<int>("sourceW");
        QTest::addColumn<int>("sourceH");
        QTest::addColumn<int>("sarNum");
        QTest::addColumn<int>("sarDen");
        QTest::addColumn<QRect>("picture");
        QTest::addColumn<double>("pixelAspect");
        QTest::newRow("same shape") << 160 << 120 << "4:3" << 640 << 480 << 1 << 1 << QRect(0, 0, 160, 120)
                                    << 1.0;
        // A 320x240 frame shown 16:9 has pixels (16/9) / (320/240) = 4/3 wide, so a 4:3 source
        // spans 240 pixels, centred at x = (320 - 240) / 2 = 40.
        QTest::newRow("4:3 into 16:9")
            << 320 << 240 << "16:9" << 640 << 480 << 1 << 1 << QRect(40, 0, 240, 240) << 4.0 / 3;
        // A 640x360 source in a square-pixel 160x120 frame keeps its 16:9 shape as a 160x90
        // picture, expected at y 14.
        QTest::newRow("16:9 into 4:3")
            << 160 << 120 << "4:3" << 640 << 360 << 1 << 1 << QRect(0, 14, 160, 90) << 1.0;
        // With no aspect, the frame's own shape counts and pixels stay square: a 16:9 source 176
        // wide is expected as 100 rows at y 22.
        QTest::newRow("no aspect") << 176 << 144 << "" << 640 << 360 << 1 << 1 << QRect(0, 22, 176, 100)
                                   << 1.0;
        // 720x576 with 16:15 pixels is shown 768 wide, a 4:3 picture that fills the 4:3 frame; in
        // the next row a 0/1 pixel aspect counts as square, so 320x240 fills it too.
        QTest::newRow("anamorphic") << 160 << 120 << "4:3" << 720 << 576 << 16 << 15 << QRect(0, 0, 160, 120)
                                    << 1.0;
        QTest::newRow("unknown pixel aspect")
            << 160 << 120 << "4:3" << 320 << 240 << 0 << 1 << QRect(0, 0, 160, 120) << 1.0;
    }

    void pictureFit() {
        QFETCH(int, frameW);
        QFETCH(int, frameH);
        QFETCH(QString, aspect);
        QFETCH(int, sourceW);
        QFETCH(int, sourceH);
        QFETCH(int, sarNum);
        QFETCH(int, sarDen);
        QFETCH(QRect, picture);
        QFETCH(double, pixelAspect);
        std::optional<AVRational> display;
        // "16:9" is split at the colon into numerator and denominator; an empty aspect leaves the
        // display aspect unset.
        if (!aspect.isEmpty())
            display = AVRational{aspect.section(':', 0, 0).toInt(), aspect.section(':', 1).toInt()};
        const PictureLayout l = FitPicture(frameW, frameH, display, sourceW, sourceH, {sarNum, sarDen});
        QCOMPARE(QRect(l.x, l.y, l.width, l.height), picture);
        QCOMPARE(av_q2d(l.pixelAspect), pixelAspect);
    }

    // Output sizes that are boxes: the picture keeps its shape and way up.
    void fitInBox_data() {
        // FitInBox shrinks the source into the box and keeps its shape: 1440x1080 into 1280x720 is
        // limited by height, so it comes out 720 × 4/3 = 960 wide. swapped marks a picture stored
        // on its side, which comes out upright.
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QSize>("source");
        QTest::addColumn<int>("pixelAspectNum");
        QTest::addColumn<bool>("swapped");
        QTest::addColumn<QSize>("frame");
        QTest::newRow("1080p in 720p")
            << QSize(1280, 720) << QSize(1920, 1080) << 1 << false << QSize(1280, 720);
        QTest::newRow("stored on its side")
            << QSize(1280, 720) << QSize(1920, 1080) << 1 << true << QSize(720, 1280);
        // The box's own orientation does not count: the frame follows the picture, portrait or
        // landscape.
        QTest::newRow("upright stored upright")
            << QSize(1280, 720) << QSize(1080, 1920) << 1 << false << QSize(720, 1280);
        QTest::newRow("box given upright, landscape source")
            << QSize(720, 1280) << QSize(1920, 1080) << 1 << false << QSize(1280, 720);
        QTest::newRow("4:3") << QSize(1280, 720) << QSize(1440, 1080) << 1 << false << QSize(960, 720);
        // A source smaller than the box keeps its size, and odd sides come out even: 321x241
        // becomes 320x240.
        QTest::newRow("small source never enlarged")
            << QSize(1920, 1080) << QSize(640, 360) << 1 << false << QSize(640, 360);
        QTest::newRow("odd sides") << QSize(1920, 1080) << QSize(321, 241) << 1 << false << QSize(320, 240);
        QTest::newRow("square") << QSize(854, 480) << QSize(1080, 1080) << 1 << false << QSize(480, 480);
        // 720x576 with 16:15 pixels is shown 768 wide; the output has square pixels.
        QTest::newRow("anamorphic") << QSize(1280, 720) << QSize(720, 576) << 16 << false << QSize(768, 576);
    }

    void fitInBox() {
        QFETCH(QSize, box);
        QFETCH(QSize, source);
        QFETCH(int, pixelAspectNum);
        QFETCH(bool, swapped);
        QFETCH(QSize, frame);
        // A pixel aspect numerator of 1 means square pixels; any other numerator is taken over 15,
        // e.g. 16 gives 16:15.
        const FrameSize fitted = FitInBox(box.width(), box.height(), source.width(), source.height(),
                                          AVRational{pixelAspectNum, pixelAspectNum == 1 ? 1 : 15}, swapped);
        QCOMPARE(QSize(fitted.width, fitted.height), frame);
    }

    // The bitrate that fills a size: its whole, with the sound and the
    // container's index, lands between 90 % and all of the size at the rate
    // asked, and never above the quality level's bitrate.
    void fitBitrate_data() {
        // Each row gives a size in megabytes, a length, a sound bitrate and the video bitrate the
        // quality level asks for.
        QTest::addColumn<double>("megabytes");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("audioKbps");
        QTest::addColumn<int>("askedKbps");
        QTest::newRow("8 MB, a minute of 720p") << 8.0 << 60 << 160 << 2500;
        QTest::newRow("2 MB, a minute") << 2.0 << 60 << 128 << 2500;
        QTest::newRow("25 MB, ten minutes") << 25.0 << 600 << 192 << 8000;
        QTest::newRow("silent") << 1.0 << 30 << 0 << 2500;
        QTest::newRow("capped by the level") << 100.0 << 10 << 128 << 800;
    }

    void fitBitrate() {
        QFETCH(double, megabytes);
        QFETCH(int, seconds);
        QFETCH(int, audioKbps);
        QFETCH(int, askedKbps);
        const FitRequest r = Request(megabytes, seconds, audioKbps, askedKbps);
        const int kbps = FitVideoKbps(r);
        QVERIFY(kbps <= askedKbps);
        // The file's estimated size is the video and sound bitrates over the length plus the
        // container's index. For example, 160 kbps of sound for 60 s is 160,000 / 8 × 60 =
        // 1,200,000 of the 8,000,000 bytes.
        const double bytes = (kbps + audioKbps) * 1000.0 / 8 * seconds + ContainerOverheadBytes(r);
        // When the asked bitrate is used, the file must stay under 90 % of the size, as in the 100
        // MB, 10 s row. Otherwise the rate control's ±5 % must still land between 90 % and 100 %.
        if (kbps == askedKbps) {
            QVERIFY(bytes < r.bytes * 0.90);
        } else {
            // The rate control's ±5 % either way stays inside the bounds.
            QVERIFY2(bytes * 1.05 <= r.bytes && bytes * 0.95 >= r.bytes * 0.90,
                     qPrintable(QString::number(bytes)));
        }
    }

    // Each refusal states the length in words, the size and what the sound alone needs at 128
    // kbps: 1500 s × 16,000 bytes a second = 24,000,000 bytes, or 24 MB.
    void fitRefused_data() {
        QTest::addColumn<double>("megabytes");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("reason");
        QTest::newRow("25 minutes in 1 MB")
            << 1.0 << 1500 << "25 minutes cannot fit in 1 MB: the sound alone needs 24 MB";
        QTest::newRow("10 minutes in 1 MB")
            << 1.0 << 600 << "10 minutes cannot fit in 1 MB: the sound alone needs 9.6 MB";
        // 90 s of sound is 1.44 MB, which is under 1.5 MB, but the container's index takes it
        // over. 60 s is 0.96 MB, which leaves 0.14 MB of 1.1 MB, too little for the picture.
        QTest::newRow("sound fits, its index does not")
            << 1.5 << 90
            << "1 minute 30 seconds cannot fit in 1.5 MB: the sound alone needs 1.44 MB, with the "
               "container's index more";
        // The sound fits, the picture would get less than the least bitrate.
        QTest::newRow("no room for the picture") << 1.1 << 60
                                                 << "1 minute cannot fit in 1.1 MB: the sound alone needs "
                                                    "0.96 MB, which leaves too little for the picture";
    }

    void fitRefused() {
        QFETCH(double, megabytes);
        QFETCH(int, seconds);
        QFETCH(QString, reason);
        // All rows use 128 kbps of sound and a level of 2500 kbps, and the message is matched from
        // its start.
        const FitRequest r = Request(megabytes, seconds, 128, 2500);
        try {
            FitVideoKbps(r);
            // Reached only if FitVideoKbps returns instead of throwing.
            QFAIL("accepted");
        } catch (const EncodeError& e) {
            QVERIFY2(QString(e.what()).startsWith(reason), e.what());
        }
    }

    // MPEG-4 Part 2 and H.263 below their floor: the rate goes down first,
    // then the size, within the lists; what clears no floor is refused.
    void fitAboveFloor_data() {
        // fitted holds either the size and rate reached, as WxH@fps, or the start of the expected
        // refusal.
        QTest::addColumn<double>("megabytes");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QSize>("asked");
        QTest::addColumn<bool>("h263");
        QTest::addColumn<QString>("fitted");  // WxH@fps, or the refusal's start
        QTest::newRow("clears it") << 8.0 << 60 << QSize(640, 480) << false << "640x480@30";
        // The rate drops from 30 to 15 before the size changes. When that is not enough, the size
        // shrinks and keeps its shape: 1280x720 becomes 854x480.
        QTest::newRow("slower") << 2.5 << 60 << QSize(640, 480) << false << "640x480@15";
        QTest::newRow("smaller, same shape") << 2.0 << 60 << QSize(1280, 720) << false << "854x480@15";
        // With h263 set, only H.263 sizes are tried, so 352x288 drops to 176x144.
        QTest::newRow("H.263 sizes only") << 0.4 << 60 << QSize(352, 288) << true << "176x144@15";
        // Ten minutes of 12.8 kbit/s sound is 12,800 / 8 × 600 = 960,000 bytes, 0.96 MB of the 1
        // MB.
        QTest::newRow("the sound overfills it")
            << 1.0 << 600 << QSize(352, 288) << true
            << "10 minutes cannot fit in 1 MB: the sound alone needs 0.96 MB";
        QTest::newRow("refused with what would fit")
            << 2.0 << 600 << QSize(176, 144) << true << "10 minutes cannot fit in 2 MB: it needs at least ";
    }

    void fitAboveFloor() {
        QFETCH(double, megabytes);
        QFETCH(int, seconds);
        QFETCH(QSize, asked);
        QFETCH(bool, h263);
        QFETCH(QString, fitted);
        // The 5000 kbps level is high enough that the size decides. The sound is then set by hand
        // to 12.8 kbit/s in 50 packets a second.
        FitRequest r = Request(megabytes, seconds, 0, 5000);
        r.audioBitsPerSecond = 12800;  // the lowest AAC or the highest AMR-NB rate
        r.audioPacketsPerSecond = 50;
        try {
            // A row that expects a fit fails in the catch if a refusal comes, since no refusal
            // starts with WxH@fps; a refusal row that gets a fit fails the comparison.
            const FloorFit fit = FitAboveFloor(r, asked.width(), asked.height(), h263);
            QCOMPARE(QString("%1x%2@%3").arg(fit.width).arg(fit.height).arg(fit.framesPerSecond), fitted);
            // The bitrate found must reach the floor for the size and rate reached.
            QVERIFY(fit.kbps >= FloorVideoKbps(fit.width, fit.height, fit.framesPerSecond));
            // lowered must be set exactly when the result differs from the asked size at 30 fps,
            // the rate Request gives.
            QCOMPARE(fit.lowered, fitted != QString("%1x%2@30").arg(asked.width()).arg(asked.height()));
        } catch (const EncodeError& e) {
            QVERIFY2(QString(e.what()).startsWith(fitted), e.what());
        }
    }

    // The rows expect 4, 2 or 1. A larger factor gives way when the shrunk width would be less
    // than 2.5 times the picture's: 1280 / 4 = 320 is 1.8 times 176, so 2 is used (640 is 3.6
    // times). 640 / 2 = 320 is exactly 2.5 times 128 and passes, but only twice 160.
    void shrinkFactor_data() {
        QTest::addColumn<int>("format");
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<int>("factor");
        const int yuv = AV_PIX_FMT_YUV420P;
        QTest::newRow("1080p to 176x100") << yuv << QSize(1920, 1080) << QSize(176, 100) << 4;
        QTest::newRow("1080p to 160x90") << yuv << QSize(1920, 1080) << QSize(160, 90) << 4;
        QTest::newRow("full range") << int(AV_PIX_FMT_YUVJ420P) << QSize(1920, 1080) << QSize(160, 90) << 4;
        QTest::newRow("720p to 176x100: 4 would leave less than 2.5")
            << yuv << QSize(1280, 720) << QSize(176, 100) << 2;
        QTest::newRow("640x480 to 160x120: 2 would leave 2")
            << yuv << QSize(640, 480) << QSize(160, 120) << 1;
        QTest::newRow("640x480 to 128x96") << yuv << QSize(640, 480) << QSize(128, 96) << 2;
        // 1366 / 2 = 683 chroma columns, an odd number, so the 4:2:0 chroma plane splits into no
        // whole blocks and the factor is 1. 1076 rows give 538 chroma rows, which make whole 2x2
        // blocks but not 4x4, so the factor is 2.
        QTest::newRow("1366 wide: no whole chroma blocks") << yuv << QSize(1366, 768) << QSize(160, 90) << 1;
        QTest::newRow("1080 high, 4 lines short of whole 4x4 chroma blocks")
            << yuv << QSize(1920, 1076) << QSize(160, 90) << 2;
        // The rows that get more than 1 are all 8-bit 4:2:0, in limited or full range; the 4:2:2
        // and 10-bit sources get 1.
        QTest::newRow("4:2:2") << int(AV_PIX_FMT_YUV422P) << QSize(1920, 1080) << QSize(160, 90) << 1;
        QTest::newRow("10-bit") << int(AV_PIX_FMT_YUV420P10LE) << QSize(1920, 1080) << QSize(160, 90) << 1;
    }

    void shrinkFactor() {
        QFETCH(int, format);
        QFETCH(QSize, source);
        QFETCH(QSize, picture);
        QFETCH(int, factor);
        QCOMPARE(ShrinkFactor(format, source.width(), source.height(), picture.width(), picture.height()),
                 factor);
    }

    // Every plane is averaged in blocks of its own, rounded to nearest, and
    // the rows' padding is neither read nor written.
    void pictureShrink_data() {
        QTest::addColumn<int>("factor");
        QTest::newRow("2x2") << 2;
        QTest::newRow("4x4") << 4;
    }

    // Planes are allocated with 64-byte line alignment, so each row has padding after its visible
    // bytes. The source is filled with 0xAA and the target with 0x55 first: a shrink that read
    // padding would change the averages, and one that wrote padding would change the 0x55.
    void pictureShrink() {
        QFETCH(int, factor);
        auto frame = [](int width, int height) {
            Frame f = NewFrame();
            f->format = AV_PIX_FMT_YUV420P;
            f->width = width;
            f->height = height;
            // A failed allocation leaves the pointer empty, which the QVERIFY below catches.
            if (av_frame_get_buffer(f.get(), 64) < 0) f.reset();
            return f;
        };
        // 24 × 8 blocks of factor × factor luma pixels, so the target is 24x8 luma and 12x4 chroma
        // whatever the factor.
        const int width = 24 * factor, height = 8 * factor;
        Frame source = frame(width, height);
        Frame target = frame(width / factor, height / factor);
        QVERIFY(source && target);
        // Each plane a different pattern, with full-scale values in it.
        const auto value = [](int plane, int x, int y) {
            // Plane 0 wraps through 0..255, plane 1 starts at 255 at the corner and falls, and
            // plane 2 multiplies the coordinates, so the planes differ and full-scale values
            // appear.
            return static_cast<uint8_t>(plane == 0   ? (x * 37 + y * 11) % 256
                                        : plane == 1 ? 255 - x * 3 - y
                                                     : (x * y) % 256);
        };
        for (int plane = 0; plane < 3; ++plane) {
            // 4:2:0 chroma planes are half size in both directions, hence the shift of 1 for
            // planes 1 and 2.
            const int shift = plane ? 1 : 0;
            // The whole source plane, padding included, is set to 0xAA before the visible bytes
            // get the pattern.
            std::memset(source->data[plane], 0xAA, size_t(source->linesize[plane]) * (height >> shift));
            std::memset(target->data[plane], 0x55,
                        size_t(target->linesize[plane]) * (height / factor >> shift));
            for (int y = 0; y < height >> shift; ++y)
                for (int x = 0; x < width >> shift; ++x)
                    source->data[plane][y * source->linesize[plane] + x] = value(plane, x, y);
        }
        PictureShrink shrink;
        shrink(source.get(), factor, target.get());
        for (int plane = 0; plane < 3; ++plane) {
            const int shift = plane ? 1 : 0;
            const uint8_t* out = target->data[plane];
            for (int y = 0; y < (height / factor) >> shift; ++y) {
                for (int x = 0; x < (width / factor) >> shift; ++x) {
                    int sum = 0;
                    for (int dy = 0; dy < factor; ++dy)
                        for (int dx = 0; dx < factor; ++dx)
                            sum += value(plane, x * factor + dx, y * factor + dy);
                    // Rounded to nearest, halves up: for 2x2, a sum of 510 gives (510 + 2) / 4 =
                    // 128.
                    const int expected = (sum + factor * factor / 2) / (factor * factor);
                    QCOMPARE(int(out[y * target->linesize[plane] + x]), expected);
                }
                // The padding after the row is left as it was.
                QCOMPARE(int(out[y * target->linesize[plane] + ((width / factor) >> shift)]), 0x55);
            }
        }
    }

    // Slot k stands for k / outputFps seconds and gets the source frame on screen then. At 25 to
    // 15, slots fall at 0, 0.067, 0.133, 0.2, 0.267 and 0.333 s, which is 0, 1.67, 3.33, 5, 6.67
    // and 8.33 source frames, rounded down to 0, 1, 3, 5, 6, 8. If every frame comes before slot
    // 0, the last of them fills slot 0 alone, and maxSlots caps the count.
    void constantRate() {
        // 30 to 15: every other frame, from the first.
        QCOMPARE(Kept(30, 15, 8), (QList<int>{0, 2, 4, 6}));
        // 25 to 15: the frame on screen at each slot's instant.
        QCOMPARE(Kept(25, 15, 10), (QList<int>{0, 1, 3, 5, 6, 8}));
        // 25 to 11: the first slot still shows the first frame.
        QCOMPARE(Kept(25, 11, 7), (QList<int>{0, 2, 4, 6}));
        // 10 to 15: frames repeat.
        QCOMPARE(Kept(10, 15, 4), (QList<int>{0, 0, 1, 2, 2, 3}));
        // Frames before the first slot give way to the one at it (a trim start).
        QCOMPARE(Kept(25, 25, 6, -3), (QList<int>{3, 4, 5}));
        // A picture that starts late stands in for the slots before it.
        QCOMPARE(Kept(25, 25, 2, 2), (QList<int>{0, 0, 0, 1}));
        // The slot limit of a trim length.
        QCOMPARE(Kept(25, 25, 10, 0, 4), (QList<int>{0, 1, 2, 3}));
        // A start beyond every frame: the last one stays on screen, as
        // players hold it.
        QCOMPARE(Kept(25, 25, 5, -10), QList<int>{4});
    }

    void timestampRepair_data() {
        QTest::addColumn<qint64>("statedMs");  // -1: the container states no length
        QTest::addColumn<QString>("packets");
        QTest::addColumn<QString>("repaired");
        // Packets with steady times pass unchanged.
        QTest::newRow("sound source") << qint64(200) << "v0 a0 v40 a25 v80 a50"
                                      << "v0 a0 v40 a25 v80 a50";
        // A Flash video tag whose timestamp extension byte changed.
        QTest::newRow("one picture hours ahead") << qint64(200) << "v0 a0 v40 a25 v16777256 a50 v120 a75"
                                                 << "v0 a0 v40 a25 v80 a50 v120 a75";
        // A stream that jumps ahead and stays there is pulled back in line with its own step, in
        // place: a3600050 becomes a50 and a3600075 becomes a75.
        QTest::newRow("sound an hour ahead for good")
            << qint64(200) << "v0 a0 v40 a25 a3600050 v80 a3600075 v120"
            << "v0 a0 v40 a25 a50 v80 a75 v120";
        // With no stated length, a leap of both streams is still repaired, each stream continuing
        // its own step after its last good packet.
        QTest::newRow("both streams leap, no stated length")
            << qint64(-1) << "v0 a0 v40 a25 v3600080 a3600050 v3600120 a3600075"
            << "v0 a0 v40 a25 v80 a50 v120 a75";
        // A jump backwards is repaired the same way: v-3600000 becomes v80.
        QTest::newRow("an hour back") << qint64(-1) << "v0 a0 v40 a25 v-3600000 a50 v120"
                                      << "v0 a0 v40 a25 v80 a50 v120";
        // A jump of only 9 s still counts as damage when it passes the stated 200 ms.
        QTest::newRow("short jump past the stated length")
            << qint64(200) << "v0 a0 v40 a25 v9000 a50 v120 a75"
            << "v0 a0 v40 a25 v80 a50 v120 a75";
        // A time near the int64 limit becomes the next video step, v80.
        QTest::newRow("no time at all") << qint64(-1) << "v0 a0 v40 v9223372036854775000 a25"
                                        << "v0 a0 v40 v80 a25";
        // A first picture far after the start is brought to 0.
        QTest::newRow("first picture far after the start") << qint64(-1) << "v5000000 a0 v40"
                                                           << "v0 a0 v40";
        // Only a presentation time that is far off is replaced, by the decoding time: v80p16777296
        // becomes v80, while v40p120 and v120p80 stay.
        QTest::newRow("presentation time far from decoding time")
            << qint64(-1) << "v0 v40p120 v80p16777296 v120p80"
            << "v0 v40p120 v80 v120p80";
        // A duration of hours becomes 0.
        QTest::newRow("duration of hours") << qint64(-1) << "v0 v40d36000000 v80"
                                           << "v0 v40d0 v80";
        // A duration that runs past the stated length is cut there: v80d9000 with 100 ms stated
        // becomes v80d20.
        QTest::newRow("duration past the stated length") << qint64(100) << "v0 v40 v80d9000"
                                                         << "v0 v40 v80d20";
        // A slideshow: pictures seconds apart, each shown until the next,
        // within the stated length; also as B-frames, decoded before they
        // are shown.
        QTest::newRow("pictures seconds apart") << qint64(41000) << "v0d20000 v20000d20000 v40000d1000"
                                                << "v0d20000 v20000d20000 v40000d1000";
        // Slideshow timing passes unchanged, also when B-frames put presentation times well ahead
        // of decoding times.
        QTest::newRow("pictures seconds apart, B-frames")
            << qint64(25000) << "v0p23d1000 v23p24023d1000 v12023d1000"
            << "v0p23d1000 v23p24023d1000 v12023d1000";
        // Only the picture shown past the stated 41 s is cut to end there: it is presented at
        // 40000, so its 20000 becomes 1000.
        QTest::newRow("pictures seconds apart, last shown past the stated length")
            << qint64(41000) << "v-20000p0d20000 v0p40000d20000 v20000d20000"
            << "v-20000p0d20000 v0p40000d1000 v20000d20000";
        // One picture a minute ahead, within the stated length, and its
        // stream back where it was: damage after all.
        QTest::newRow("one picture a minute ahead, then back")
            << qint64(600000) << "v0 a0 v40 a25 v60080 a50 v120 a75"
            << "v0 a0 v40 a25 a50 v80 v120 a75";
        // A 12 s gap in the sound is not damage while the pictures run through it, so nothing
        // changes.
        QTest::newRow("gap in one stream, covered by the other")
            << qint64(30000) << "a0 v0..12000 a12000 v12040"
            << "a0 v0..12000 a12000 v12040";
        // The sound runs on alone past the stated 100 ms. Its packets up to 575 stay, a600 gets
        // duration 0, and the four after it are dropped (x).
        QTest::newRow("sound runs on alone past the stated length") << qint64(100) << "av0..100 a125..700"
                                                                    << "av0..100 a125..575 a600d0 x x x x";
        // Both streams run far past the stated 100 ms. The packets at 600 get duration 0, and
        // everything from 625 on passes unchanged.
        QTest::newRow("stated length short of both streams") << qint64(100) << "av0..2000"
                                                             << "av0..575 a600d0 v600d0 av625..2000";
    }

    void timestampRepair() {
        QFETCH(qint64, statedMs);
        QFETCH(QString, packets);
        QFETCH(QString, repaired);
        const QList<TextPacket> input = ParsePackets(packets);
        QVERIFY(!input.isEmpty());
        // The second argument is the stated length in µs, or -1 for none, and the third is the
        // time reading was positioned for (0 here, 60 s in the seek test).
        TimestampRepair repair(0, statedMs < 0 ? -1 : int64_t{statedMs} * 1000, 0);
        // Both streams are watched in milliseconds, the unit the packet words use.
        repair.watch(0, {1, 1000});
        repair.watch(1, {1, 1000});
        QStringList words;
        // Packets the repair holds back come out, settled, before the next one.
        const auto takeSettled = [&] {
            while (const av::Packet settled = repair.takeSettled()) words << PacketWord(*settled, false);
        };
        // Held packets produce no word at once. They come out of takeSettled, which runs after
        // every repair and once more after finish, so the words follow the order in which the
        // repair releases packets.
        for (const TextPacket& t : input) {
            AVPacket p = PacketOf(t);
            const TimestampRepair::Verdict verdict = repair.repair(&p);
            takeSettled();
            // A dropped packet is written as x.
            if (verdict != TimestampRepair::Verdict::Held)
                words << PacketWord(p, verdict == TimestampRepair::Verdict::Dropped);
        }
        repair.finish();
        takeSettled();
        QStringList expected;
        // Expected words are expanded the same way as the input and printed through PacketWord, so
        // both sides use the same short form; an x stands as it is.
        for (const QString& word : repaired.split(' ', Qt::SkipEmptyParts)) {
            if (word == "x") {
                expected << word;
                continue;
            }
            const QList<TextPacket> range = ParsePackets(word);
            QVERIFY2(!range.isEmpty(), qPrintable(word));
            for (const TextPacket& t : range) expected << PacketWord(PacketOf(t), false);
        }
        QCOMPARE(words.join(' '), expected.join(' '));
    }

    void timestampRepairAfterSeek() {
        // Reading was positioned for a trim start at 60 s: the key frame it
        // landed on may lie well before, but not an hour after.
        TimestampRepair repair(0, 100'000'000, 60'000'000);
        repair.watch(0, {1, 1000});
        repair.watch(1, {1, 1000});
        AVPacket keyFrame = PacketOf({'v', 45000, 45000, 40});
        // The key frame at 45 s lies 15 s before the 60 s start and within the stated 100 s, so it
        // and the sound beside it are kept untouched.
        QCOMPARE(repair.repair(&keyFrame), TimestampRepair::Verdict::Kept);
        AVPacket sound = PacketOf({'a', 45000, 45000, 25});
        QCOMPARE(repair.repair(&sound), TimestampRepair::Verdict::Kept);

        TimestampRepair damaged(0, -1, 60'000'000);
        damaged.watch(0, {1, 1000});
        AVPacket late = PacketOf({'v', 3'660'000, 3'660'000, 40});
        // With no stated length, a picture at 3660 s, an hour past the 60 s start, is repaired to
        // the start itself, 60000 ms.
        QCOMPARE(damaged.repair(&late), TimestampRepair::Verdict::Repaired);
        QCOMPARE(late.dts, int64_t{60000});
    }

    // Each NAL unit is a 4-byte length of 2, then its header byte and one byte 0x80.
    void h264Disposable() {
        // Length-prefixed NAL units: 4-byte lengths.
        auto packet = [](std::initializer_list<uint8_t> nalHeaders) {
            QByteArray bytes;
            for (uint8_t header : nalHeaders)
                bytes += QByteArray::fromHex("00000002") + char(header) + char(0x80);
            return bytes;
        };
        auto disposable = [](QByteArray bytes) {
            AVPacket p{};
            p.data = reinterpret_cast<uint8_t*>(bytes.data());
            p.size = static_cast<int>(bytes.size());
            // The 4 is the size of the length prefix.
            return IsDisposableH264(&p, 4);
        };
        // In H.264 headers, 0x09 is an access unit delimiter and 0x01 a slice with nal_ref_idc 0.
        // 0x21 is a slice with nal_ref_idc 1, 0x65 an IDR slice, 0x67 a sequence parameter set and
        // 0x06 SEI. Only the first packet, whose one slice is unreferenced, is disposable.
        QVERIFY(disposable(packet({0x09, 0x01})));                // delimiter + non-reference slice
        QVERIFY(!disposable(packet({0x21})));                     // reference slice
        QVERIFY(!disposable(packet({0x65})));                     // IDR
        QVERIFY(!disposable(packet({0x67, 0x01})));               // parameter set first
        QVERIFY(!disposable(packet({0x06})));                     // no slice at all
        // A length of 255 with one byte after it runs past the end of the packet, and such a
        // packet is not disposable.
        QVERIFY(!disposable(QByteArray::fromHex("000000ff01")));  // length past the end
    }

    // The path keeps its inner quotes and its ", fps=" text, so the parser does not end the path
    // at the first quote inside it. fps 29.9700898503294 comes back as 30000/1001, and the
    // trailing CRLF is accepted.
    void script() {
        const AvsSource s = ParseAvsScript(
            "DirectShowSource(\"/clips/a \"quoted\", fps=2.rm\", fps=29.9700898503294, convertfps=true)\r\n");
        QCOMPARE(QString::fromStdString(s.path), QString("/clips/a \"quoted\", fps=2.rm"));
        QCOMPARE(s.rate.num, 30000);
        QCOMPARE(s.rate.den, 1001);
        // 12.5 comes back exactly.
        QCOMPARE(av_q2d(ParseAvsScript("DirectShowSource(\"x.rm\", fps=12.5, convertfps=true)").rate), 12.5);
        // Refused: an empty script, any other function, fps of 0, an empty path and a second line
        // after the source.
        for (const char* bad : {"", "Import(\"x.avs\")", "DirectShowSource(\"x.rm\", fps=0, convertfps=true)",
                                "DirectShowSource(\"\", fps=25, convertfps=true)",
                                "DirectShowSource(\"x.rm\", fps=25, convertfps=true)\nSecondLine()"})
            QVERIFY_THROWS_EXCEPTION(EncodeError, ParseAvsScript(bad));
    }

    void statusLine() {
        // The values are whether there is video, the frame count, q, the bytes written and the
        // seconds. 10 × 1024 bytes prints as 10kB, and 10240 × 8 / 1.5 s = 54,613 bit/s prints as
        // 54.6kbits/s.
        StatusFigures video{true, 12, 3.5, int64_t{10} * 1024, 1.5};
        QCOMPARE(QString::fromStdString(StatusLine(video, false)),
                 QString("frame= 12 q= 3.5 size= 10kB time= 1.50 bitrate= 54.6kbits/s\r"));
        // The final line says Lsize and ends in a newline instead of a carriage return, so the
        // next output does not overwrite it.
        QCOMPARE(QString::fromStdString(StatusLine(video, true)),
                 QString("frame= 12 q= 3.5 Lsize= 10kB time= 1.50 bitrate= 54.6kbits/s\n"));
        // A sound-only line has no frame or q field; with 0 seconds the bitrate prints as 0.0.
        StatusFigures audio{false, 0, 0, 2048, 0};
        QCOMPARE(QString::fromStdString(StatusLine(audio, false)),
                 QString("size= 2kB time= 0.00 bitrate= 0.0kbits/s\r"));
        // The progress dialog reads the seconds from field 4 (video) or 2 (sound only) of the "="-split.
        QCOMPARE(QString::fromStdString(StatusLine(video, false)).split('=').at(4), QString(" 1.50 bitrate"));
        // Splitting on = puts the time in field 2 for a sound-only line, as field 4 does for
        // video.
        QCOMPARE(QString::fromStdString(StatusLine(audio, false)).split('=').at(2), QString(" 0.00 bitrate"));
    }
};

// Builds main() with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(EncoderUnitsTest)
#include "tst_encoderUnits.moc"
