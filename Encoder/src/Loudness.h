#pragma once
// Even loudness: the cut's sound is measured first (EBU R128 integrated
// loudness and true peak, by libavfilter's ebur128), then brought to the
// target by one gain, with a limiter that holds its true peaks at -1 dBTP
// only where the gain would push them over.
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
    double db = 0;
    bool limitPeaks = false;  // the gain would take true peaks above -1 dBTP
    std::string note;         // the log line saying what was measured and done
};

// The gain that brings `measured` to `targetLufs`. A silent sound, or one
// too short for the integrated measure, gets none.
LoudnessGain GainFor(const LoudnessFigures& measured, double targetLufs);

// The limiter's ceiling, linear: -1 dBTP with room for the peaks that
// appear between samples once the oversampled sound is brought back down.
double PeakCeiling();

}  // namespace enc
