/*
 * Reads media facts with libavformat. Summary takes an HDR kind from the best video stream and
 * whole seconds from the container's duration. When that duration is missing or not positive, it
 * reads the whole file through the probe's one reused packet and uses the end of the latest
 * packet. HasDecoderForEveryStream opens the file on its own and tries a real decoder open for
 * each audio and video stream.
 */
#include "Platform/MediaProbe.h"

#include "Platform/MediaFile.h"

#include "HdrKind.h"

#include <algorithm>
#include <limits>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/mathematics.h>
}

namespace {

int32_t WholeSeconds(int64_t microseconds) {
    // Zero or negative times give 0; the rest truncates and is clamped to int32, so 90,500,000
    // microseconds gives 90.
    if (microseconds <= 0) return 0;
    return static_cast<int32_t>(
        std::min<int64_t>(microseconds / AV_TIME_BASE, std::numeric_limits<int32_t>::max()));
}

// The end time of the latest packet, relative to the start of the file.
int64_t LastPacketEnd(AVFormatContext* input, AVPacket* packet) {
    int64_t end = AV_NOPTS_VALUE;
    while (av_read_frame(input, packet) >= 0) {
        // A packet without a presentation time falls back to its decode time; a packet with
        // neither is skipped.
        const int64_t stamp = packet->pts != AV_NOPTS_VALUE ? packet->pts : packet->dts;
        if (stamp != AV_NOPTS_VALUE) {
            const AVRational base = input->streams[packet->stream_index]->time_base;
            const int64_t packetEnd =
                av_rescale_q(stamp + std::max<int64_t>(packet->duration, 0), base, AV_TIME_BASE_Q);
            if (end == AV_NOPTS_VALUE || packetEnd > end) end = packetEnd;
        }
        av_packet_unref(packet);
    }
    if (end == AV_NOPTS_VALUE) return 0;
    // Stamps are absolute, so the file's start time is taken off to turn the end into a length.
    if (input->start_time != AV_NOPTS_VALUE) end -= input->start_time;
    return end;
}

bool DecoderOpens(const AVCodecParameters* parameters) {
    const AVCodec* decoder = avcodec_find_decoder(parameters->codec_id);
    if (!decoder) return false;
    av::CodecContext context(avcodec_alloc_context3(decoder));
    if (!context || avcodec_parameters_to_context(context.get(), parameters) < 0) return false;
    // Experimental decoders refuse to open with default settings, and so
    // would the player's.
    return avcodec_open2(context.get(), decoder, nullptr) >= 0;
}

}  // namespace

MediaSummary MediaProbe::Summary(const QString& path) {
    MediaSummary summary;
    // A failed packet allocation leaves the summary empty.
    if (!packet_) return summary;
    FormatInput input = OpenMediaFile(path);
    if (!input) return summary;
    const int video = av_find_best_stream(input.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (video >= 0)
        if (const char* kind = av::HdrKind(input->streams[video])) summary.hdr = QString::fromLatin1(kind);
    summary.seconds = input->duration != AV_NOPTS_VALUE && input->duration > 0
                          ? WholeSeconds(input->duration)
                          : WholeSeconds(LastPacketEnd(input.get(), packet_.get()));
    return summary;
}

bool HasDecoderForEveryStream(const QString& path) {
    FormatInput input = OpenMediaFile(path);
    if (!input) return false;
    bool anyMedia = false;
    for (unsigned i = 0; i < input->nb_streams; ++i) {
        const AVCodecParameters* parameters = input->streams[i]->codecpar;
        // Streams other than audio and video are not checked.
        if (parameters->codec_type != AVMEDIA_TYPE_AUDIO && parameters->codec_type != AVMEDIA_TYPE_VIDEO)
            continue;
        anyMedia = true;
        if (!DecoderOpens(parameters)) return false;
    }
    return anyMedia;
}
