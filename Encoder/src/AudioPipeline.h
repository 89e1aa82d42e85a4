#pragma once
// Decode → trim, resample, volume and limiter (libavfilter) → encode, on one
// thread, for the sound of the source.
#include "Av.h"
#include "HeardLoudness.h"
#include "Loudness.h"
#include "Options.h"

#include <cstdint>
#include <memory>
#include <string>

namespace enc {

class OutputFile;
class PacketQueue;
struct ProgressCounters;

struct AudioSettings {
    AudioCodec codec = AudioCodec::Aac;
    int kbps = 64;
    int sampleRate = 44100;
    int channels = 2;
    int volumePercent = 100;
    int64_t offsetUs = 0;     // source time of the first output sample
    int64_t durationUs = -1;  // < 0: until the source ends
    int64_t startUs = 0;      // the trim start, counted from the source's origin
    int64_t statedUs = -1;    // the source's stated length; < 0: none
    // With `measureLoudness` the sound is measured as it would be encoded
    // (at the output's rate and channels), and not encoded.
    bool measureLoudness = false;
    LoudnessGain gain;       // brings it to the asked loudness
    bool countOnly = false;  // encoded to count its bytes, not written
    // With `measureEncoded` the encoded sound is decoded again and measured
    // as a player gives it back; it is not written.
    bool measureEncoded = false;
};

// The filter chain between the decoded sound (timed from the first wanted
// sample, in 1/inputRate units) and the encoder; `firstSample` is where the
// output's sample count stands when the chain starts.
std::string AudioFilterChain(const AudioSettings& settings, int inputRate, int64_t firstSample,
                             const char* encoderFormat);

class AudioPipeline {
public:
    // Opens the decoder and the encoder and adds the output stream.
    AudioPipeline(AVStream* source, const AudioSettings& settings, OutputFile& output,
                  ProgressCounters& progress);

    // The thread's work. Throws EncodeError.
    void run(PacketQueue& queue);

    int64_t samplesMade() const { return samplesMade_; }
    // The encoded sound's bytes, written or counted.
    int64_t bytesMade() const { return bytesMade_; }
    const LoudnessFigures& loudness() const { return heard_ ? heard_->figures() : loudness_; }

private:
    void onDecoded(AVFrame* frame);
    bool cutToContent(AVFrame* frame) const;
    void buildGraph(const AVFrame* frame);
    // Encodes what the chain has ready; `flushing` when its input has ended.
    void drainGraph(bool flushing);
    void encode(const AVFrame* frame);
    void deliver(AVPacket* packet);

    AVStream* source_;
    AudioSettings settings_;
    OutputFile& output_;
    ProgressCounters& progress_;
    CodecContext decoder_;
    CodecContext encoder_;
    AVStream* stream_ = nullptr;
    FilterGraph graph_;
    AVFilterContext* graphIn_ = nullptr;
    AVFilterContext* graphOut_ = nullptr;
    int graphRate_ = 0, graphFormat_ = -1;
    AVChannelLayout graphLayout_{};
    bool ended_ = false;  // the trim's end is reached
    Frame decoded_ = NewFrame();
    Frame filtered_ = NewFrame();
    Packet encoded_ = NewPacket();
    int64_t offset_ = 0;  // offsetUs in the source stream's time base
    int64_t nextInput_ = AV_NOPTS_VALUE;
    int64_t samplesMade_ = 0;
    int64_t bytesMade_ = 0;
    LoudnessFigures loudness_;
    std::unique_ptr<HeardLoudness> heard_;  // with measureEncoded
};

}  // namespace enc
