/*
 * Decodes encoded sound packets again, with a decoder set up like the encoder, and feeds the
 * decoded frames to an ebur128 chain while gathering its figures. The chain is built from the
 * first decoded frame, because its abuffer source needs that frame's format. hear(nullptr) flushes
 * the decoder and then the chain, after which figures() holds the final measure.
 */
#include "HeardLoudness.h"

#include "Codecs.h"
#include "EncodeError.h"
#include "FilterChain.h"

#include <algorithm>

namespace enc {

HeardLoudness::HeardLoudness(const AVCodecContext* encoder) {
    const AVCodec* codec = avcodec_find_decoder(encoder->codec_id);
    if (!codec)
        throw EncodeError("no decoder to measure the encoded sound with (" + CodecName(encoder) + ")");
    decoder_.reset(avcodec_alloc_context3(codec));
    if (!decoder_) throw std::bad_alloc();
    decoder_->sample_rate = encoder->sample_rate;
    Check(av_channel_layout_copy(&decoder_->ch_layout, &encoder->ch_layout), "out of memory");
    decoder_->pkt_timebase = encoder->time_base;
    // The copy gets zeroed padding after it, as libavcodec expects AV_INPUT_BUFFER_PADDING_SIZE
    // readable bytes past extradata.
    if (encoder->extradata_size > 0) {
        decoder_->extradata = static_cast<uint8_t*>(
            av_mallocz(static_cast<size_t>(encoder->extradata_size) + AV_INPUT_BUFFER_PADDING_SIZE));
        if (!decoder_->extradata) throw std::bad_alloc();
        std::copy_n(encoder->extradata, encoder->extradata_size, decoder_->extradata);
        decoder_->extradata_size = encoder->extradata_size;
    }
    Check(avcodec_open2(decoder_.get(), codec, nullptr),
          "cannot open the decoder to measure the encoded sound");
}

void HeardLoudness::hear(const AVPacket* packet) {
    // Each frame the decoder gives back goes to measure.
    Decode(decoder_.get(), packet, decoded_.get(), [this](AVFrame* frame) { measure(frame); });
    // If no frame was ever decoded there is no chain to flush, and the figures keep their
    // defaults.
    if (!packet && graph_) {
        Check(av_buffersrc_add_frame(graphIn_, nullptr), "cannot measure the encoded sound");
        drain();
    }
}

void HeardLoudness::measure(AVFrame* frame) {
    if (!graph_) {
        FilterChain chain = BuildFilterChain("abuffer", SoundSourceArgs(frame), "abuffersink",
                                             "aformat=sample_fmts=dbl,ebur128=peak=true:metadata=1", 1,
                                             "cannot measure the encoded sound");
        graph_ = std::move(chain.graph);
        graphIn_ = chain.in;
        graphOut_ = chain.out;
    }
    // Timestamps count samples, matching the abuffer time base of one sample: frames of 1024
    // samples get 0, 1024, 2048.
    frame->pts = fed_;
    fed_ += frame->nb_samples;
    // KEEP_REF makes the source take its own reference and leave the frame as it was.
    Check(av_buffersrc_add_frame_flags(graphIn_, frame, AV_BUFFERSRC_FLAG_KEEP_REF),
          "cannot measure the encoded sound");
    drain();
}

void HeardLoudness::drain() {
    // The loop stops once the sink has nothing more to give, either for now or at the end.
    while (av_buffersink_get_frame(graphOut_, measured_.get()) >= 0) {
        // Each frame passed on updates the figures, so the last integrated value read is the one
        // kept.
        ReadLoudness(measured_.get(), figures_);
        av_frame_unref(measured_.get());
    }
}

}  // namespace enc
