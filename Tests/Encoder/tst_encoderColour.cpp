// The outputs' colours: HDR phone clips (HLG, PQ, Dolby Vision 8.4) come out
// as SDR BT.709 with the brightness and saturation of the picture they were
// made from; every output is tagged with what it holds; the older types at SD
// sizes hold BT.601, converted rather than relabelled; 10-bit SDR sources
// keep their colours; Dolby Vision profile 5 is refused before encoding.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <cstring>

#include "ColourStage.h"
#include "EncoderHarness.h"
#include "MediaFixtures.h"

#include <set>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/display.h>
#include <libavutil/dovi_meta.h>
}

namespace {

// The SDR picture the HDR clips are made from: colour bars, gradients and
// moving shapes, 640x360 at 25 pictures a second, BT.709, kept without loss.
QString SdrOriginal() {
    return MediaFixture("colour-sdr.mkv",
                        {"-f", "lavfi", "-i", "testsrc2=s=640x360:r=25:d=1", "-pix_fmt", "yuv420p", "-c:v",
                         "ffv1", "-color_primaries", "bt709", "-color_trc", "bt709", "-colorspace", "bt709"});
}

const QStringList Hevc10 = {"-c:v", "libx265", "-crf", "12", "-x265-params", "log-level=error"};

// The SDR original as a phone's 10-bit HEVC (or the 10-bit `codec`) would
// hold it with `transfer` (arib-std-b67, smpte2084 or bt709) in BT.2020
// (BT.709 for bt709), its white at the 203 nits of HDR reference white.
QString PhoneClip(const QString& name, const QString& transfer, const QStringList& codec = Hevc10) {
    const QString source = SdrOriginal();
    if (source.isEmpty()) return {};
    const bool sdr = transfer == "bt709";
    const QString primaries = sdr ? "bt709" : "bt2020";
    const QString matrix = sdr ? "bt709" : "bt2020nc";
    const QString convert = sdr ? "format=yuv420p10le"
                                : QString(
                                      "zscale=pin=709:tin=709:min=709:p=2020:t=%1:m=2020_ncl:npl=203,"
                                      "format=yuv420p10le")
                                      .arg(transfer);
    return MediaFixture(
        name, QStringList{"-i", source, "-vf", convert} + codec +
                  QStringList{"-color_primaries", primaries, "-color_trc", transfer, "-colorspace", matrix});
}

// `source` remuxed into `output` with stream side data of `type` holding
// `data`, as phones store it beside the stream.
bool WithSideData(const QString& source, const QString& output, AVPacketSideDataType type,
                  const QByteArray& data) {
    AVFormatContext* in = nullptr;
    if (avformat_open_input(&in, source.toUtf8().constData(), nullptr, nullptr) < 0) return false;
    AVFormatContext* out = nullptr;
    bool ok = avformat_find_stream_info(in, nullptr) >= 0 &&
              avformat_alloc_output_context2(&out, nullptr, nullptr, output.toUtf8().constData()) >= 0;
    for (unsigned i = 0; ok && i < in->nb_streams; ++i) {
        AVStream* stream = avformat_new_stream(out, nullptr);
        ok = stream && avcodec_parameters_copy(stream->codecpar, in->streams[i]->codecpar) >= 0;
        if (!ok) break;
        stream->codecpar->codec_tag = 0;
        stream->time_base = in->streams[i]->time_base;
        if (stream->codecpar->codec_type != AVMEDIA_TYPE_VIDEO) continue;
        uint8_t* added = av_stream_new_side_data(stream, type, static_cast<size_t>(data.size()));
        ok = added != nullptr;
        if (ok) std::memcpy(added, data.constData(), static_cast<size_t>(data.size()));
    }
    ok = ok && avio_open(&out->pb, output.toUtf8().constData(), AVIO_FLAG_WRITE) >= 0 &&
         avformat_write_header(out, nullptr) >= 0;
    AVPacket* packet = av_packet_alloc();
    while (ok && packet && av_read_frame(in, packet) >= 0) {
        av_packet_rescale_ts(packet, in->streams[packet->stream_index]->time_base,
                             out->streams[packet->stream_index]->time_base);
        packet->pos = -1;
        ok = av_interleaved_write_frame(out, packet) >= 0;
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    ok = ok && av_write_trailer(out) >= 0;
    if (out) avio_closep(&out->pb);
    avformat_free_context(out);
    avformat_close_input(&in);
    return ok;
}

// `source` in `output` with a Dolby Vision configuration record of
// `profile` whose base layer is compatible as `compatibility` says (4: HLG).
bool WithDolbyVision(const QString& source, const QString& output, int profile, int compatibility) {
    AVDOVIDecoderConfigurationRecord record{};
    record.dv_version_major = 1;
    record.dv_profile = static_cast<uint8_t>(profile);
    record.dv_level = 4;
    record.rpu_present_flag = 1;
    record.bl_present_flag = 1;
    record.dv_bl_signal_compatibility_id = static_cast<uint8_t>(compatibility);
    return WithSideData(source, output, AV_PKT_DATA_DOVI_CONF,
                        QByteArray(reinterpret_cast<const char*>(&record), sizeof record)) &&
           ProbeStream(output, "v:0", "codec_name:stream_side_data_list").contains("dv_profile");
}

// `source` in `output`, stored on its side as a phone stores an upright clip
// (ffprobe: rotation=-90).
bool OnItsSide(const QString& source, const QString& output) {
    int32_t matrix[9] = {};
    av_display_rotation_set(matrix, 90);
    return WithSideData(source, output, AV_PKT_DATA_DISPLAYMATRIX,
                        QByteArray(reinterpret_cast<const char*>(matrix), sizeof matrix));
}

struct PictureStats {
    double yavg = 0, satavg = 0;  // mean brightness and saturation over the clip
};

// The FFmpeg tool's signalstats of `path`'s pictures, averaged over the clip.
PictureStats SignalStats(const QString& path) {
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-nostdin", "-v", "error", "-i", path, "-vf", "signalstats,metadata=print:file=-",
                            "-f", "null", "-"});
    if (!ffmpeg.waitForFinished(60000)) return {};
    const QString text = QString::fromUtf8(ffmpeg.readAllStandardOutput());
    const auto mean = [&text](const QString& key) {
        double sum = 0;
        int count = 0;
        const QRegularExpression line("lavfi\\.signalstats\\." + key + "=([0-9.]+)");
        for (auto match = line.globalMatch(text); match.hasNext(); ++count)
            sum += match.next().captured(1).toDouble();
        return count ? sum / count : -1;
    };
    return {mean("YAVG"), mean("SATAVG")};
}

// The first picture of `path` shown as 8-bit RGB at 64x36, read with the
// matrix its tags name.
QByteArray RgbThumbnail(const QString& path) {
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-nostdin", "-v", "error", "-i", path, "-frames:v", "1", "-vf",
                            "scale=64:36:flags=area,format=rgb24", "-f", "rawvideo", "-"});
    if (!ffmpeg.waitForFinished(60000)) return {};
    return ffmpeg.readAllStandardOutput();
}

double MeanDifference(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size() || a.isEmpty()) return 1e9;
    double sum = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        sum += std::abs(static_cast<int>(static_cast<uint8_t>(a[i])) - static_cast<uint8_t>(b[i]));
    return sum / static_cast<double>(a.size());
}

// The FFmpeg tool's PSNR of `path`'s picture against `reference`'s.
double Psnr(const QString& path, const QString& reference) {
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-nostdin", "-v", "info", "-i", path, "-i", reference, "-lavfi",
                            "[0:v][1:v]scale2ref=flags=bicubic[a][b];[a][b]psnr", "-f", "null", "-"});
    if (!ffmpeg.waitForFinished(60000)) return 0;
    const auto match = QRegularExpression("PSNR.*average:([0-9.inf]+)")
                           .match(QString::fromUtf8(ffmpeg.readAllStandardError()));
    return match.hasMatch() ? match.captured(1).toDouble() : 0;
}

QString ColourTags(const QString& path) {
    const auto v = ProbeStream(path, "v:0", "pix_fmt,color_range,color_space,color_transfer,color_primaries");
    return QStringList{v.value("pix_fmt"), v.value("color_range"), v.value("color_space"),
                       v.value("color_transfer"), v.value("color_primaries")}
        .join(' ');
}

// An HLG phone's colours, as the encoder reads them from its tags.
enc::SourceColours HlgColours() {
    enc::SourceColours colours;
    colours.range = enc::DynamicRange::Hlg;
    colours.primaries = AVCOL_PRI_BT2020;
    colours.transfer = AVCOL_TRC_ARIB_STD_B67;
    colours.matrix = AVCOL_SPC_BT2020_NCL;
    colours.peakNits = 1000;
    return colours;
}

// A 10-bit 4:2:0 picture of `width`x`height` whose samples `value(plane, x,
// y)` gives.
template <typename Value>
enc::Frame Picture10(int width, int height, Value value) {
    enc::Frame frame = enc::NewFrame();
    frame->format = enc::ColourStage::StageInput;
    frame->width = width;
    frame->height = height;
    if (av_frame_get_buffer(frame.get(), 0) < 0) return {};
    for (int plane = 0; plane < 3; ++plane) {
        const int shift = plane == 0 ? 0 : 1;
        for (int y = 0; y < height >> shift; ++y) {
            auto* row = reinterpret_cast<uint16_t*>(frame->data[plane] + y * frame->linesize[plane]);
            for (int x = 0; x < width >> shift; ++x) row[x] = static_cast<uint16_t>(value(plane, x, y));
        }
    }
    return frame;
}

const QStringList H264Type = {"-vcodec", "h264", "-acodec", "aac", "-b", "3000", "-s", "1280x720"};

}  // namespace

class TestEncoderColour : public QObject {
    Q_OBJECT

    QTemporaryDir work;

    EncoderResult convert(const QString& source, const QStringList& options, const QString& output) {
        return RunEncoderProgram("encx", QStringList{"-y", "-i", source} + options + QStringList{output},
                                 120000);
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(work.isValid()); }

    // HDR clips come out with the original's brightness and saturation (the
    // tone curve keeps reference white within a few percent of SDR white),
    // as 8-bit BT.709 that says so.
    void hdrBecomesSdr_data() {
        QTest::addColumn<QString>("transfer");
        QTest::addColumn<int>("dolbyVision");
        QTest::addColumn<QString>("container");
        QTest::addColumn<QStringList>("codec");
        QTest::newRow("HLG") << "arib-std-b67" << 0 << "mp4" << Hevc10;
        QTest::newRow("PQ") << "smpte2084" << 0 << "mp4" << Hevc10;
        QTest::newRow("Dolby Vision 8.4 (HLG base layer)") << "arib-std-b67" << 8 << "mp4" << Hevc10;
        QTest::newRow("HEVC Main 10 SDR") << "bt709" << 0 << "mp4" << Hevc10;
        QTest::newRow("H.264 High 10 SDR")
            << "bt709" << 0 << "mp4" << QStringList{"-c:v", "libx264", "-crf", "12", "-profile:v", "high10"};
        QTest::newRow("VP9 profile 2 SDR")
            << "bt709" << 0 << "webm" << QStringList{"-c:v", "libvpx-vp9", "-crf",     "12",        "-b:v",
                                                     "0",    "-deadline",  "realtime", "-cpu-used", "8"};
    }
    void hdrBecomesSdr() {
        QFETCH(QString, transfer);
        QFETCH(int, dolbyVision);
        QFETCH(QString, container);
        QFETCH(QStringList, codec);
        QString source = PhoneClip("colour-" + transfer + "-" + codec[1] + "." + container, transfer, codec);
        QVERIFY(!source.isEmpty());
        QVERIFY2(ProbeStream(source, "v:0", "pix_fmt").value("pix_fmt") == "yuv420p10le", "a 10-bit source");
        if (dolbyVision) {
            const QString tagged = work.filePath("dv8.mkv");
            QVERIFY(WithDolbyVision(source, tagged, dolbyVision, 4));
            source = tagged;
        }
        const QString output = work.filePath(QString(QTest::currentDataTag()).replace(' ', '-') + ".mp4");
        const EncoderResult result = convert(source, H264Type, output);
        QVERIFY2(result.exitCode == 0, result.err.constData());
        QCOMPARE(ColourTags(output), QString("yuv420p tv bt709 bt709 bt709"));
        const PictureStats original = SignalStats(SdrOriginal());
        const PictureStats made = SignalStats(output);
        qInfo("YAVG %.1f (original %.1f), SATAVG %.1f (original %.1f)", made.yavg, original.yavg, made.satavg,
              original.satavg);
        QVERIFY2(std::abs(made.yavg - original.yavg) <= 0.05 * original.yavg, "brightness");
        QVERIFY2(std::abs(made.satavg - original.satavg) <= 0.08 * original.satavg, "saturation");
    }

    // A profile 5 stream shown as stored is green and purple: refused with
    // one line before an output is made.
    void dolbyVisionProfile5IsRefused() {
        const QString hdr = PhoneClip("colour-arib-std-b67-libx265.mp4", "arib-std-b67");
        QVERIFY(!hdr.isEmpty());
        const QString source = work.filePath("dv5.mkv");
        QVERIFY(WithDolbyVision(hdr, source, 5, 0));
        QVERIFY2(ProbeStream(source, "v:0", "codec_name").value("codec_name") == "hevc", "fixture");
        const QString output = work.filePath("dv5-out.mp4");
        const EncoderResult result = convert(source, H264Type, output);
        QVERIFY(result.exitCode != 0);
        const QString said = QString::fromUtf8(result.err).trimmed();
        QVERIFY2(said.contains("is Dolby Vision profile 5, which cannot be converted"), qPrintable(said));
        QCOMPARE(said.count('\n'), 0);
        QVERIFY(!QFile::exists(output));
        QVERIFY(!QFile::exists(PartialPathOf(output)));
    }

    // An HD BT.709 source shrunk to 640x480 MPEG-4 holds BT.601, converted:
    // read with the matrices the tags name, its colours are the source's.
    void sdOutputHoldsBt601() {
        const QString source =
            MediaFixture("colour-hd709.mp4", {"-f", "lavfi", "-i", "testsrc2=s=960x720:r=25:d=1", "-pix_fmt",
                                              "yuv420p", "-c:v", "libx264", "-crf", "10", "-colorspace",
                                              "bt709", "-color_primaries", "bt709", "-color_trc", "bt709"});
        QVERIFY(!source.isEmpty());
        const QString output = work.filePath("sd.mp4");
        const EncoderResult result =
            convert(source,
                    {"-vcodec", "mpeg4", "-acodec", "aac", "-b", "4000", "-s", "640x480", "-r", "25",
                     "-aspect", "4:3", "-ab", "128", "-ac", "2", "-ar", "44100"},
                    output);
        QVERIFY2(result.exitCode == 0, result.err.constData());
        QCOMPARE(ColourTags(output), QString("yuv420p tv smpte170m bt709 bt709"));
        const double difference = MeanDifference(RgbThumbnail(source), RgbThumbnail(output));
        qInfo("mean RGB difference %.2f", difference);
        QVERIFY2(difference < 3, qPrintable(QString::number(difference)));
    }

    // A phone's upright HLG clip, stored on its side with a display matrix,
    // comes out upright with the original's colours.
    // A smooth 10-bit gradient comes out dithered, not in bands: the means of
    // its 8-line columns step in fractions of an 8-bit level.
    void gradientIsDithered() {
        const int width = 512, height = 16;
        const enc::Frame picture = Picture10(
            width, height, [](int plane, int x, int) { return plane == 0 ? 400 + x * 64 / width : 512; });
        QVERIFY(picture);
        enc::ColourStage stage(HlgColours(), AVCOL_SPC_BT709);
        enc::Frame staged = enc::NewFrame();
        stage(picture.get(), staged.get());
        std::set<int> levels, means;
        for (int x = 0; x < width; ++x) {
            int sum = 0;
            for (int y = 0; y < 8; ++y) {
                const int level = staged->data[0][y * staged->linesize[0] + x];
                levels.insert(level);
                sum += level;
            }
            means.insert(sum);
        }
        qInfo("%zu levels, %zu column means", levels.size(), means.size());
        QVERIFY(levels.size() > 8);
        QVERIFY2(means.size() > 2 * levels.size(), "banded");
    }

    void turnedHlgComesOutUpright() {
        const QString hlg = PhoneClip("colour-arib-std-b67-libx265.mp4", "arib-std-b67");
        const QString sdr = PhoneClip("colour-bt709-libx265.mp4", "bt709");
        QVERIFY(!hlg.isEmpty() && !sdr.isEmpty());
        const QString source = work.filePath("hlg-turned.mp4");
        const QString sdrTurned = work.filePath("sdr-turned.mp4");
        QVERIFY(OnItsSide(hlg, source) && OnItsSide(sdr, sdrTurned));
        // The original as the FFmpeg tool shows it: it turns a source by its
        // display matrix as it reads it.
        const QString upright = work.filePath("sdr-upright.mkv");
        QCOMPARE(QProcess::execute(
                     "ffmpeg", {"-nostdin", "-y", "-v", "error", "-i", sdrTurned, "-c:v", "ffv1", upright}),
                 0);
        QVERIFY(!source.isEmpty() && !upright.isEmpty());
        const QString output = work.filePath("turned.mp4");
        const EncoderResult result = convert(source, H264Type, output);
        QVERIFY2(result.exitCode == 0, result.err.constData());
        const auto v = ProbeStream(output, "v:0", "width,height");
        QCOMPARE(v.value("width") + "x" + v.value("height"), QString("360x640"));
        const double psnr = Psnr(output, upright);
        qInfo("PSNR against the upright original %.2f dB", psnr);
        QVERIFY2(psnr > 25, qPrintable(QString::number(psnr)));
    }
};

QTEST_GUILESS_MAIN(TestEncoderColour)
#include "tst_encoderColour.moc"
