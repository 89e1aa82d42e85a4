#include "AudioPipeline.h"

#include "Codecs.h"
#include "EncodeError.h"
#include "FilterChain.h"
#include "OutputFile.h"
#include "PacketQueue.h"
#include "Progress.h"

#include <cstdio>

namespace enc {
namespace {

// The sound rates and channel counts sources come with (5512 Hz is the
// lowest Flash video has).
constexpr int MinSourceRate = 4000;
constexpr int MaxSourceRate = 384000;
constexpr int MaxChannels = 32;
// Sound decoded further than this past where the source's packets (or its
// stated length) reach is what a damaged packet made of the bytes after it.
constexpr int64_t ContentSlackUs = 500'000;

}  // namespace

std::string AudioFilterChain(const AudioSettings& s, int inputRate, int64_t firstSample,
                             const char* encoderFormat) {
    const char* layout = s.channels == 1 ? "mono" : "stereo";
    char chain[1024];
    int n = std::snprintf(chain, sizeof chain, "atrim=start_pts=0");
    if (s.durationUs >= 0)
        n += std::snprintf(chain + n, sizeof chain - n, ":end_pts=%lld",
                           static_cast<long long>(av_rescale(s.durationUs, inputRate, AV_TIME_BASE)));
    // Gaps in the source become silence, so sound and picture stay together.
    n += std::snprintf(chain + n, sizeof chain - n, ",aresample=%d:async=1:first_pts=%lld", s.sampleRate,
                       static_cast<long long>(firstSample));
    if (s.volumePercent > 100) {
        // Raised sound goes through a limiter (which works on doubles) instead of clipping.
        n += std::snprintf(chain + n, sizeof chain - n,
                           ",aformat=sample_fmts=dbl:channel_layouts=%s,volume=%d/100:precision=double"
                           ",alimiter=limit=0.97:level=0:latency=1",
                           layout, s.volumePercent);
    } else if (s.volumePercent < 100) {
        n += std::snprintf(chain + n, sizeof chain - n,
                           ",aformat=sample_fmts=fltp:channel_layouts=%s,volume=%d/100", layout,
                           s.volumePercent);
    }
    // Loudness is measured, and its gain applied, on the sound as it is
    // encoded: at the output's rate, after any mixing down.
    if (s.measureLoudness)
        n += std::snprintf(chain + n, sizeof chain - n,
                           ",aformat=sample_fmts=dbl:sample_rates=%d:channel_layouts=%s"
                           ",ebur128=peak=true:metadata=1",
                           s.sampleRate, layout);
    if (s.gain.db != 0)
        n += std::snprintf(chain + n, sizeof chain - n,
                           ",aformat=sample_fmts=dbl:channel_layouts=%s,volume=%.4fdB:precision=double",
                           layout, s.gain.db);
    std::snprintf(chain + n, sizeof chain - n, ",aformat=sample_fmts=%s:sample_rates=%d:channel_layouts=%s",
                  encoderFormat, s.sampleRate, layout);
    return chain;
}

AudioPipeline::AudioPipeline(AVStream* source, const AudioSettings& settings, OutputFile& output,
                             ProgressCounters& progress)
    : source_(source), settings_(settings), output_(output), progress_(progress) {
    decoder_ = OpenDecoder(source, false);
    const bool amr = settings.codec == AudioCodec::AmrNb;
    const AVCodec* codec =
        amr ? avcodec_find_encoder_by_name("libopencore_amrnb") : avcodec_find_encoder(AV_CODEC_ID_AAC);
    if (!codec)
        throw EncodeError(amr ? "no AMR-NB encoder available (libopencore_amrnb)"
                              : "no AAC encoder available");
    if (codec->supported_samplerates) {
        bool supported = false;
        for (const int* rate = codec->supported_samplerates; *rate; ++rate)
            supported = supported || *rate == settings.sampleRate;
        if (!supported)
            throw EncodeError("the audio encoder " + std::string(codec->name) + " cannot take " +
                              std::to_string(settings.sampleRate) + " Hz");
    }
    encoder_.reset(avcodec_alloc_context3(codec));
    if (!encoder_) throw std::bad_alloc();
    AVCodecContext* e = encoder_.get();
    e->sample_fmt = amr ? AV_SAMPLE_FMT_S16 : AV_SAMPLE_FMT_FLTP;
    e->sample_rate = settings.sampleRate;
    av_channel_layout_default(&e->ch_layout, settings.channels);
    // AMR-NB has eight fixed modes; the asked rate goes to the nearest.
    e->bit_rate = amr ? NearestAmrBitrate(settings.kbps) : static_cast<int64_t>(settings.kbps) * 1000;
    e->time_base = {1, settings.sampleRate};
    if (output.needsGlobalHeader()) e->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    Check(avcodec_open2(e, codec, nullptr), "cannot open the audio encoder " + std::string(codec->name));
    if (settings.measureEncoded) heard_ = std::make_unique<HeardLoudness>(e);
    if (!settings.countOnly && !settings.measureLoudness && !settings.measureEncoded)
        stream_ = output.addStream(e);
    offset_ = av_rescale_q(settings.offsetUs, Microseconds, source->time_base);
}

void AudioPipeline::run(PacketQueue& queue) {
    while (!ended_) {
        Packet packet = queue.pop();
        Decode(decoder_.get(), packet.get(), decoded_.get(), [this](AVFrame* f) { onDecoded(f); });
        ++progress_.heartbeat;
        if (!packet) break;
    }
    queue.close();
    if (graph_ && !ended_) {
        Check(av_buffersrc_add_frame(graphIn_, nullptr), "cannot filter the sound");
        drainGraph(true);
    }
    av_channel_layout_uninit(&graphLayout_);
    if (!settings_.measureLoudness)
        Encode(encoder_.get(), nullptr, encoded_.get(), [this](AVPacket* p) { deliver(p); });
    if (heard_) heard_->hear(nullptr);
}

void AudioPipeline::onDecoded(AVFrame* frame) {
    // A damaged frame may claim any rate or channel count; resampling from
    // a few hertz alone would multiply it into gigabytes.
    if (ended_ || frame->sample_rate < MinSourceRate || frame->sample_rate > MaxSourceRate ||
        frame->nb_samples <= 0 || frame->ch_layout.nb_channels <= 0 ||
        frame->ch_layout.nb_channels > MaxChannels)
        return;
    if (frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
        const int channels = frame->ch_layout.nb_channels;
        av_channel_layout_uninit(&frame->ch_layout);
        av_channel_layout_default(&frame->ch_layout, channels);
    }
    // Time the frame from the first wanted sample, in samples.
    const int64_t ts = frame->best_effort_timestamp;
    frame->pts = ts == AV_NOPTS_VALUE
                     ? nextInput_
                     : av_rescale_q(ts - offset_, source_->time_base, {1, frame->sample_rate});
    if (frame->pts == AV_NOPTS_VALUE) frame->pts = 0;
    if (!cutToContent(frame)) return;
    nextInput_ = frame->pts + frame->nb_samples;
    if (!graph_ || frame->sample_rate != graphRate_ || frame->format != graphFormat_ ||
        av_channel_layout_compare(&frame->ch_layout, &graphLayout_) != 0) {
        if (graph_) {  // the source changed its sound format midway
            Check(av_buffersrc_add_frame(graphIn_, nullptr), "cannot filter the sound");
            drainGraph(true);
            if (ended_) return;
        }
        buildGraph(frame);
    }
    Check(av_buffersrc_add_frame_flags(graphIn_, frame, AV_BUFFERSRC_FLAG_KEEP_REF),
          "cannot filter the sound");
    drainGraph(false);
}

bool AudioPipeline::cutToContent(AVFrame* frame) const {
    // The reader has always read past the packet this frame came from.
    const int64_t endUs =
        std::max<int64_t>(progress_.sourceUs, settings_.statedUs) + ContentSlackUs - settings_.startUs;
    const int64_t end = av_rescale(endUs, frame->sample_rate, AV_TIME_BASE);
    if (frame->pts >= end) return false;
    if (frame->pts + frame->nb_samples > end) frame->nb_samples = static_cast<int>(end - frame->pts);
    return true;
}

void AudioPipeline::buildGraph(const AVFrame* frame) {
    FilterChain chain = BuildFilterChain("abuffer", SoundSourceArgs(frame), "abuffersink",
                                         AudioFilterChain(settings_, frame->sample_rate, samplesMade_,
                                                          av_get_sample_fmt_name(encoder_->sample_fmt)),
                                         1, "cannot set up the sound filters");
    graph_ = std::move(chain.graph);
    graphIn_ = chain.in;
    graphOut_ = chain.out;
    if (encoder_->frame_size > 0)
        av_buffersink_set_frame_size(graphOut_, static_cast<unsigned>(encoder_->frame_size));
    graphRate_ = frame->sample_rate;
    graphFormat_ = frame->format;
    av_channel_layout_uninit(&graphLayout_);
    Check(av_channel_layout_copy(&graphLayout_, &frame->ch_layout), "out of memory");
}

void AudioPipeline::drainGraph(bool flushing) {
    while (true) {
        const int got = av_buffersink_get_frame(graphOut_, filtered_.get());
        if (got == AVERROR(EAGAIN)) return;
        if (got == AVERROR_EOF) {
            // Unasked, the chain ends only where the trim does.
            ended_ = ended_ || !flushing;
            return;
        }
        Check(got, "cannot filter the sound");
        // The chain fills gaps and drops overlaps, so the sound is timed by its sample count.
        filtered_->pts = samplesMade_;
        if (settings_.measureLoudness) {
            ReadLoudness(filtered_.get(), loudness_);
            samplesMade_ += filtered_->nb_samples;
            progress_.audioSamples = samplesMade_;
        } else {
            encode(filtered_.get());
        }
        av_frame_unref(filtered_.get());
    }
}

void AudioPipeline::encode(const AVFrame* frame) {
    samplesMade_ += frame->nb_samples;
    progress_.audioSamples = samplesMade_;
    Encode(encoder_.get(), frame, encoded_.get(), [this](AVPacket* p) { deliver(p); });
}

void AudioPipeline::deliver(AVPacket* packet) {
    bytesMade_ += packet->size;
    if (heard_) heard_->hear(packet);
    if (stream_) output_.write(packet, stream_, encoder_->time_base);
}

}  // namespace enc
