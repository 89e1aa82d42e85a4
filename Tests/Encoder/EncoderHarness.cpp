/*
 * Runs the encoder programs from the build folder and inspects media files through libavformat,
 * libavcodec and the ffprobe tool. ProbeMedia reads each stream's codec parameters, then reads
 * every packet to count them and measure each stream's time span, and sorts the streams into video
 * and audio lists. DecodeFrames sends the packets of one stream through a decoder and hands each
 * decoded frame to a callback. FrameNumbers builds on DecodeFrames to read back the grey-level
 * numbers that NumberedPictures draws into the clips NumberedClip makes. The functions share no
 * state, and each opens the file itself.
 */
#include "EncoderHarness.h"

#include "MediaFixtures.h"
#include "PartialOutput.h"
#include "Platform/MediaFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <cmath>
#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace {

// Grey level to digit: NumberedClip draws 16 + 11 * digit.
int Digit(double level) {
    // Rounding absorbs compression noise below 5.5 levels: a measured 95.0 gives (95 - 16) / 11 =
    // 7.18, which rounds to 7.
    return static_cast<int>(std::lround((level - 16.0) / 11.0));
}

// Averages the bytes of the first plane over [x0, x1) by [y0, y1), stepping rows by linesize
// because a row can be wider than the picture.
double MeanLuma(const AVFrame* f, int x0, int x1, int y0, int y1) {
    double sum = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) sum += f->data[0][y * f->linesize[0] + x];
    return sum / ((x1 - x0) * (y1 - y0));
}

}  // namespace

QString EncoderPath(const QString& name) {
    // With the variable unset, the value is empty and the path becomes "/Movarin/" plus the name.
    return QProcessEnvironment::systemEnvironment().value("MOVARIN_BUILD_DIR") + "/Movarin/" + name;
}

QString PartialPathOf(const QString& output) {
    return QString::fromStdString(enc::PartialPathOf(output.toStdString()));
}

EncoderResult RunEncoderProgram(const QString& name, const QStringList& args, int timeoutMs,
                                const EncoderLimits& limits) {
    EncoderProcess process(EncoderPath(name), args, limits);
    // wait() reaps the child, so the destructor that runs on return neither waits nor kills again.
    return process.wait(timeoutMs);
}

MediaFacts ProbeMedia(const QString& path) {
    MediaFacts facts;
    FormatInput input = OpenMediaFile(path);
    // An unreadable file gives readable false and empty stream lists.
    if (!input) return facts;
    facts.readable = true;
    facts.format = QString::fromLatin1(input->iformat->name);
    if (const AVDictionaryEntry* brand = av_dict_get(input->metadata, "major_brand", nullptr, 0))
        facts.brand = QString::fromLatin1(brand->value).trimmed();
    QList<StreamFacts> streams(input->nb_streams);
    // These are indexed by stream index; AV_NOPTS_VALUE in starts means no timed packet has been
    // seen yet.
    QList<qint64> ends(input->nb_streams, 0), starts(input->nb_streams, AV_NOPTS_VALUE);
    for (unsigned i = 0; i < input->nb_streams; ++i) {
        const AVStream* s = input->streams[i];
        StreamFacts& f = streams[i];
        f.codec = QString::fromLatin1(avcodec_get_name(s->codecpar->codec_id));
        f.width = s->codecpar->width;
        f.height = s->codecpar->height;
        // A zero denominator means the rate is unknown, and the rate is then left at 0 instead of
        // being divided by zero.
        f.frameRate = s->avg_frame_rate.den ? av_q2d(s->avg_frame_rate) : 0;
        const AVRational sar = av_guess_sample_aspect_ratio(input.get(), const_cast<AVStream*>(s), nullptr);
        // For example, 720x576 with a 16:15 sample aspect gives 720 * 16/15 / 576 = 1.333. Without
        // a known sample aspect, square pixels are assumed.
        if (f.height > 0) f.displayAspect = f.width * (sar.num > 0 ? av_q2d(sar) : 1.0) / f.height;
        f.sampleRate = s->codecpar->sample_rate;
        f.channels = s->codecpar->ch_layout.nb_channels;
    }
    const av::Packet owned = av::NewPacket();
    AVPacket* packet = owned.get();
    while (av_read_frame(input.get(), packet) >= 0) {
        const int i = packet->stream_index;
        // Counts packets, not decoded frames.
        ++streams[i].frames;
        if (packet->pts != AV_NOPTS_VALUE) {
            // Taking the minimum start and the maximum end copes with packets that arrive out of
            // presentation order.
            if (starts[i] == AV_NOPTS_VALUE || packet->pts < starts[i]) starts[i] = packet->pts;
            ends[i] = std::max<qint64>(ends[i], packet->pts + packet->duration);
        }
        av_packet_unref(packet);
    }
    for (unsigned i = 0; i < input->nb_streams; ++i) {
        const AVStream* s = input->streams[i];
        if (starts[i] != AV_NOPTS_VALUE)
            streams[i].seconds = (ends[i] - std::max<qint64>(starts[i], 0)) * av_q2d(s->time_base);
        // Streams of other types are counted but listed nowhere.
        if (s->codecpar->codec_type == AVMEDIA_TYPE_VIDEO) facts.video << streams[i];
        if (s->codecpar->codec_type == AVMEDIA_TYPE_AUDIO) facts.audio << streams[i];
    }
    return facts;
}

bool DecodeFrames(const QString& path, int type,
                  const std::function<bool(const AVFrame*, const AVStream*)>& onFrame) {
    FormatInput input = OpenMediaFile(path);
    if (!input) return false;
    // The type arrives as an int, so the header needs no libav includes.
    const int index = av_find_best_stream(input.get(), static_cast<AVMediaType>(type), -1, -1, nullptr, 0);
    if (index < 0) return false;
    const AVStream* stream = input->streams[index];
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec) return false;
    const av::CodecContext owned(avcodec_alloc_context3(codec));
    AVCodecContext* decoder = owned.get();
    if (!decoder || avcodec_parameters_to_context(decoder, stream->codecpar) < 0) return false;
    // Lets the decoder interpret packet timestamps in the stream's time base.
    decoder->pkt_timebase = stream->time_base;
    if (avcodec_open2(decoder, codec, nullptr) < 0) return false;
    const av::Packet packet = av::NewPacket();
    const av::Frame frame = av::NewFrame();
    bool more = true;
    // Pulls every frame ready after a send. It stops early once the callback returns false, and
    // unrefs each frame so it can be reused.
    auto drain = [&] {
        while (more && avcodec_receive_frame(decoder, frame.get()) >= 0) {
            more = onFrame(frame.get(), stream);
            av_frame_unref(frame.get());
        }
    };
    while (more && av_read_frame(input.get(), packet.get()) >= 0) {
        // Packets of other streams, and packets the decoder refuses, are skipped without ending
        // the loop.
        if (packet->stream_index == index && avcodec_send_packet(decoder, packet.get()) >= 0) drain();
        av_packet_unref(packet.get());
    }
    // A null packet puts the decoder into draining mode, so frames still held back for reordering
    // come out.
    if (more && avcodec_send_packet(decoder, nullptr) >= 0) drain();
    // Returns true even when the callback stopped early or some packets failed to decode.
    return true;
}

QList<NumberedFrame> FrameNumbers(const QString& path) {
    QList<NumberedFrame> numbers;
    double start = 0;
    // The container's start time is in AV_TIME_BASE units. It is subtracted so that times count
    // from the start of the file.
    if (FormatInput input = OpenMediaFile(path); input && input->start_time != AV_NOPTS_VALUE)
        start = input->start_time / double(AV_TIME_BASE);
    DecodeFrames(path, AVMEDIA_TYPE_VIDEO, [&](const AVFrame* frame, const AVStream* stream) {
        const int w = frame->width, h = frame->height;
        // The middle of each half, away from edges the scaler blurs.
        const int left = Digit(MeanLuma(frame, w / 8, w * 3 / 8, h / 4, h * 3 / 4));
        // For a 160x120 picture, the left region is x 20..60 and the right is x 100..140, with y
        // 30..90 for both.
        const int right = Digit(MeanLuma(frame, w * 5 / 8, w * 7 / 8, h / 4, h * 3 / 4));
        // A picture without a time follows the one before it.
        const double seconds =
            frame->best_effort_timestamp != AV_NOPTS_VALUE
                ? frame->best_effort_timestamp * av_q2d(stream->time_base) - start
                : (numbers.isEmpty() ? 0.0 : numbers.last().seconds + 1 / av_q2d(stream->avg_frame_rate));
        numbers << NumberedFrame{seconds,
                                 left >= 0 && left < 20 && right >= 0 && right < 20 ? right * 20 + left : -1};
        return true;
    });
    return numbers;
}

QString NumberedPictures(int seconds, int fps) {
    // Only the luma varies: cb and cr at 128 keep the picture grey. Both digits stay within 0..19
    // up to N = 399.
    return QString(
               "color=c=black:s=160x120:r=%1:d=%2,format=yuv420p,"
               "geq=lum='if(lt(X,W/2),16+11*mod(N,20),16+11*floor(N/20))':cb=128:cr=128")
        .arg(fps)
        .arg(seconds);
}

QString NumberedClip(const QString& fileName, int seconds, int fps, const QStringList& codecArgs) {
    QStringList args{
        "-f", "lavfi", "-i", NumberedPictures(seconds, fps),
        "-f", "lavfi", "-i", QString("sine=frequency=330:sample_rate=44100:duration=%1").arg(seconds)};
    args << codecArgs << "-shortest";
    return MediaFixture(fileName, args);
}

QString WriteAvsScript(const QString& folder, const QString& source, const QString& fps) {
    QString path = folder + "/VideoFile.avs";
    QFile file(path);
    // Returns an empty string when the script cannot be written.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return QString();
    // The multi-argument arg() fills both placeholders in one pass, so a '%' in the source path is
    // not substituted again. Lines end in CRLF.
    file.write(QString("DirectShowSource(\"%1\", fps=%2, convertfps=true)\r\n").arg(source, fps).toUtf8());
    return path;
}

QHash<QString, QString> ProbeStream(const QString& path, const QString& select, const QString& entries) {
    QProcess ffprobe;
    ffprobe.start("ffprobe", {"-v", "error", "-select_streams", select, "-show_entries", "stream=" + entries,
                              "-of", "default=noprint_wrappers=1", path});
    // A timeout, or an ffprobe that cannot start, gives an empty hash.
    if (!ffprobe.waitForFinished(30000)) return {};
    QHash<QString, QString> values;
    for (const QString& line : QString::fromUtf8(ffprobe.readAllStandardOutput()).split('\n')) {
        const qsizetype equals = line.indexOf('=');
        // Splits at the first '=', so values that contain '=' stay whole. trimmed() removes a
        // trailing '\r', and lines without a key are skipped.
        if (equals > 0) values.insert(line.left(equals), line.mid(equals + 1).trimmed());
    }
    return values;
}
