#pragma once
// The loudness of encoded sound as a player will give it back: its packets
// decoded again and measured by libavfilter's ebur128. A speech codec keeps
// the voice and drops much of the rest, so what it gives back can be a
// couple of decibels quieter than what went in.
#include "Av.h"
#include "Loudness.h"

#include <cstdint>

namespace enc {

class HeardLoudness {
public:
    // For the packets of the opened `encoder`. Throws EncodeError.
    explicit HeardLoudness(const AVCodecContext* encoder);

    // Decodes and measures one packet; nullptr when the packets have ended.
    void hear(const AVPacket* packet);
    const LoudnessFigures& figures() const { return figures_; }

private:
    void measure(AVFrame* frame);
    void drain();

    CodecContext decoder_;
    FilterGraph graph_;
    AVFilterContext* graphIn_ = nullptr;
    AVFilterContext* graphOut_ = nullptr;
    Frame decoded_ = NewFrame();
    Frame measured_ = NewFrame();
    int64_t fed_ = 0;  // samples given to the measure
    LoudnessFigures figures_;
};

}  // namespace enc
