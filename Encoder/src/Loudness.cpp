#include "Loudness.h"

#include "Av.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace enc {
namespace {

// The integrated measure gates 400 ms blocks; less than one gives nothing.
constexpr double LeastMeasuredSeconds = 0.4;
// The absolute gate: a sound that never rises above it is silence.
constexpr double SilenceLufs = -69.9;
constexpr double TruePeakLimitDb = -1.0;
// Encoding rounds the waveform, which lifts its peaks by a few tenths of a
// decibel: the gain keeps that much room below the limit.
constexpr double EncodingRoomDb = 0.3;

double Decibels(double linear) {
    return linear > 0 ? 20 * std::log10(linear) : -INFINITY;
}

std::string Figure(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

}  // namespace

void ReadLoudness(const AVFrame* frame, LoudnessFigures& figures) {
    figures.samples += frame->nb_samples;
    figures.sampleRate = frame->sample_rate;
    if (const AVDictionaryEntry* i = av_dict_get(frame->metadata, "lavfi.r128.I", nullptr, 0))
        figures.integratedLufs = std::strtod(i->value, nullptr);
    if (const AVDictionaryEntry* peak = av_dict_get(frame->metadata, "lavfi.r128.true_peak", nullptr, 0))
        figures.truePeak = std::fmax(figures.truePeak, std::strtod(peak->value, nullptr));
}

LoudnessGain GainFor(const LoudnessFigures& measured, double targetLufs) {
    LoudnessGain gain;
    const std::string target = Figure(targetLufs) + " LUFS";
    if (measured.sampleRate <= 0 ||
        static_cast<double>(measured.samples) < LeastMeasuredSeconds * measured.sampleRate) {
        gain.note = "loudness: the sound is too short to measure; no gain toward " + target;
        return gain;
    }
    if (!(measured.integratedLufs > SilenceLufs)) {
        gain.note = "loudness: the sound is silent; no gain toward " + target;
        return gain;
    }
    const double wanted = targetLufs - measured.integratedLufs;
    const double peakDb = Decibels(measured.truePeak);
    gain.db = std::fmin(wanted, TruePeakLimitDb - EncodingRoomDb - peakDb);
    gain.note = "loudness: " + Figure(measured.integratedLufs) + " LUFS, true peak " + Figure(peakDb) +
                " dBTP; gain " + (gain.db >= 0 ? "+" : "") + Figure(gain.db) + " dB to ";
    if (gain.db < wanted)
        gain.note += Figure(measured.integratedLufs + gain.db) + " LUFS, not " + target +
                     ": its true peak holds it at " + Figure(TruePeakLimitDb) + " dBTP";
    else
        gain.note += target;
    return gain;
}

}  // namespace enc
