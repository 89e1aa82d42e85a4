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

std::string Figures(const LoudnessFigures& measured) {
    return Figure(measured.integratedLufs) + " LUFS, true peak " + Figure(Decibels(measured.truePeak)) +
           " dBTP";
}

// `applied` dB more than the sound measured at, brought toward the target,
// at most so far that its true peak stays under the limit.
double HeldGain(double applied, const LoudnessFigures& measured, double targetLufs) {
    return applied + std::fmin(targetLufs - measured.integratedLufs,
                               TruePeakLimitDb - EncodingRoomDb - Decibels(measured.truePeak));
}

// "+3.2 dB to -16.0 LUFS", or where the true peak held it back, what it
// reaches instead; `added` is the gain on top of what `measured` had.
std::string GainText(double db, double added, const LoudnessFigures& measured, double targetLufs) {
    const std::string target = Figure(targetLufs) + " LUFS";
    std::string text = (db >= 0 ? "+" : "") + Figure(db) + " dB to ";
    const double reached = measured.integratedLufs + added;
    if (reached < targetLufs - 0.05)
        return text + Figure(reached) + " LUFS, not " + target + ": its true peak holds it at " +
               Figure(TruePeakLimitDb) + " dBTP";
    return text + target;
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
    gain.measured = true;
    gain.db = HeldGain(0, measured, targetLufs);
    gain.note =
        "loudness: " + Figures(measured) + "; gain " + GainText(gain.db, gain.db, measured, targetLufs);
    return gain;
}

LoudnessGain CorrectedGain(const LoudnessGain& first, const LoudnessFigures& heard, double targetLufs) {
    if (!(heard.integratedLufs > SilenceLufs)) return first;
    LoudnessGain gain = first;
    gain.db = HeldGain(first.db, heard, targetLufs);
    gain.note = "loudness: through the codec " + Figures(heard) + "; gain corrected to " +
                GainText(gain.db, gain.db - first.db, heard, targetLufs);
    return gain;
}

}  // namespace enc
