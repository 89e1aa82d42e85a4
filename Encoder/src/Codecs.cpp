#include "Codecs.h"

#include "EncodeError.h"

namespace enc {
namespace {

// Failed steps in a row after which a decoder is given up on.
constexpr int MaxDecodeFailures = 1000;

// Each frame thread of a decoder holds a picture of its own in flight. Beyond
// this size (an 8K picture takes 50 MB) pictures are decoded one at a time,
// on slice threads where the stream has slices, so that memory stays a small
// multiple of one picture.
constexpr int64_t MaxFrameThreadPixels = 4096LL * 2304;

}  // namespace

std::string CodecName(const AVCodecContext* codec) {
    const char* name = avcodec_get_name(codec->codec_id);
    return name ? name : "unknown";
}

CodecContext OpenDecoder(const AVStream* stream, bool skipLoopFilter) {
    const char* kind = stream->codecpar->codec_type == AVMEDIA_TYPE_VIDEO ? "video" : "audio";
    if (stream->codecpar->codec_id == AV_CODEC_ID_NONE)
        throw SourceDamage(std::string("its ") + kind + " stream names no codec this encoder knows");
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec)
        throw EncodeError(std::string("no decoder for the source's ") + kind + " codec " +
                          avcodec_get_name(stream->codecpar->codec_id));
    CodecContext decoder(avcodec_alloc_context3(codec));
    if (!decoder) throw std::bad_alloc();
    const std::string refused =
        std::string("the ") + kind + " decoder " + codec->name + " refuses its settings";
    if (const int set = avcodec_parameters_to_context(decoder.get(), stream->codecpar); set < 0)
        throw SourceDamage(refused + ": " + AvErrorText(set));
    decoder->pkt_timebase = stream->time_base;
    decoder->thread_count = 0;
    const AVCodecParameters* in = stream->codecpar;
    const bool large = static_cast<int64_t>(in->width) * in->height > MaxFrameThreadPixels;
    decoder->thread_type = large ? FF_THREAD_SLICE : FF_THREAD_FRAME | FF_THREAD_SLICE;
    // The picture is scaled down so far that deblocking cannot be seen.
    if (skipLoopFilter) decoder->skip_loop_filter = AVDISCARD_ALL;
    if (const int opened = avcodec_open2(decoder.get(), codec, nullptr); opened < 0) {
        if (opened == AVERROR(ENOMEM)) throw std::bad_alloc();
        throw SourceDamage(refused + ": " + AvErrorText(opened));
    }
    return decoder;
}

void Decode(AVCodecContext* decoder, const AVPacket* packet, AVFrame* scratch,
            const std::function<void(AVFrame*)>& onFrame) {
    bool sent = false;
    // A damaged packet or picture is skipped, as a player would; a decoder
    // that does nothing else is given up on.
    for (int failures = 0; failures < MaxDecodeFailures;) {
        if (!sent) {
            const int result = avcodec_send_packet(decoder, packet);
            sent = result != AVERROR(EAGAIN);
            if (result == AVERROR(ENOMEM)) throw std::bad_alloc();
        }
        const int got = avcodec_receive_frame(decoder, scratch);
        if (got == AVERROR(EAGAIN) || got == AVERROR_EOF) {
            if (sent) return;
            ++failures;  // the decoder was full; now it takes the packet
            continue;
        }
        if (got == AVERROR(ENOMEM)) throw std::bad_alloc();
        if (got < 0) {
            ++failures;
            continue;
        }
        onFrame(scratch);
        av_frame_unref(scratch);
    }
    throw SourceDamage(std::string("the ") + av_get_media_type_string(decoder->codec_type) +
                       " cannot be decoded");
}

void Encode(AVCodecContext* encoder, const AVFrame* frame, AVPacket* scratch,
            const std::function<void(AVPacket*)>& onPacket) {
    Check(avcodec_send_frame(encoder, frame), "cannot encode with " + CodecName(encoder));
    while (true) {
        const int got = avcodec_receive_packet(encoder, scratch);
        if (got == AVERROR(EAGAIN) || got == AVERROR_EOF) return;
        Check(got, "cannot encode with " + CodecName(encoder));
        onPacket(scratch);
        av_packet_unref(scratch);
    }
}

}  // namespace enc
