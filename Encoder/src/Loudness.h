#pragma once
// Even loudness: the cut's sound is measured first (EBU R128 integrated
// loudness and true peak, by libavfilter's ebur128), then brought to the
// target by one gain, at most the gain that takes its true peak to -1 dBTP.
// No limiter: one that catches peaks far over its ceiling (a click in a
// quiet clip) pulls the whole sound down with them and pumps.
#include <cstdint>
#include <string>

struct AVFrame;

namespace enc {

// What the measuring filter has seen so far.
struct LoudnessFigures {
    int64_t samples = 0;  // measured, at `sampleRate`
    int sampleRate = 0;
    double integratedLufs = -70;  // the gate's floor: nothing above it heard
    double truePeak = 0;          // linear, of full scale
};

// Takes the filter's figures from the metadata of a frame it passed on.
void ReadLoudness(const AVFrame* frame, LoudnessFigures& figures);

struct LoudnessGain {
    bool measured = false;  // the sound was loud and long enough to measure
    double db = 0;
    std::string note;  // the log line saying what was measured and done
};

// The gain that brings `measured` to `targetLufs`. A silent sound, or one
// too short for the integrated measure, gets none.
LoudnessGain GainFor(const LoudnessFigures& measured, double targetLufs);

// `first` corrected once by what the sound measured through its codec with
// that gain (`heard`), its true peak again held at -1 dBTP.
LoudnessGain CorrectedGain(const LoudnessGain& first, const LoudnessFigures& heard, double targetLufs);

}  // namespace enc
