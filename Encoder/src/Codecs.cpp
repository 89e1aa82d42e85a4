#include "Codecs.h"

#include "EncodeError.h"

namespace enc {

std::string CodecName(const AVCodecContext* codec) {
    const char* name = avcodec_get_name(codec->codec_id);
    return name ? name : "unknown";
}

CodecContext OpenDecoder(const AVStream* stream, bool skipLoopFilter) {
    const char* kind = stream->codecpar->codec_type == AVMEDIA_TYPE_VIDEO ? "video" : "audio";
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec)
        throw EncodeError(std::string("no decoder for the source's ") + kind + " codec " +
                          avcodec_get_name(stream->codecpar->codec_id));
    CodecContext decoder(avcodec_alloc_context3(codec));
    if (!decoder) throw std::bad_alloc();
    Check(avcodec_parameters_to_context(decoder.get(), stream->codecpar), "cannot set up the decoder");
    decoder->pkt_timebase = stream->time_base;
    decoder->thread_count = 0;
    decoder->thread_type = FF_THREAD_FRAME | FF_THREAD_SLICE;
    // The picture is scaled down so far that deblocking cannot be seen.
    if (skipLoopFilter) decoder->skip_loop_filter = AVDISCARD_ALL;
    Check(avcodec_open2(decoder.get(), codec, nullptr),
          std::string("cannot open the ") + kind + " decoder " + codec->name);
    return decoder;
}

void Decode(AVCodecContext* decoder, const AVPacket* packet, AVFrame* scratch,
            const std::function<void(AVFrame*)>& onFrame) {
    bool sent = false;
    while (true) {
        if (!sent) {
            const int result = avcodec_send_packet(decoder, packet);
            sent = result != AVERROR(EAGAIN);
            if (result < 0 && sent && result != AVERROR_EOF && result != AVERROR_INVALIDDATA)
                Check(result, "cannot decode the source");
        }
        const int got = avcodec_receive_frame(decoder, scratch);
        if (got == AVERROR(EAGAIN) || got == AVERROR_EOF) {
            if (sent) return;
            continue;  // the decoder was full; now it takes the packet
        }
        if (got == AVERROR_INVALIDDATA) continue;
        Check(got, "cannot decode the source");
        onFrame(scratch);
        av_frame_unref(scratch);
    }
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
