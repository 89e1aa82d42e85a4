#pragma once
// Fitting a whole output into a size: the video bitrate that fills it, from
// the cut's length, the sound's bitrate and what the container adds.
#include <cstdint>
#include <optional>
#include <string>

namespace enc {

// Share of the size the rate control aims at. The second of two passes
// holds its average within a few percent over a file, so the output lands
// between 90 % and all of the size.
inline constexpr double FitAim = 0.95;

struct FitRequest {
    int64_t bytes = 0;               // the most the output may take
    double aim = FitAim;             // share of `bytes` the picture's bitrate is chosen for
    int64_t lengthUs = 0;            // the cut's length
    int64_t audioBitsPerSecond = 0;  // 0: no sound
    double audioPacketsPerSecond = 0;
    double videoFramesPerSecond = 0;  // 0: no picture
    int askedVideoKbps = 0;           // the quality level's; the fit never goes above it
    // The sound's own bytes, counted by encoding it; when known they stand
    // in for its bitrate, which a quiet or simple sound does not spend.
    std::optional<int64_t> soundBytes;
};

// Below this share of the size a fitted output is no fit, unless the quality
// level's bitrate held it back.
inline constexpr double FitLeast = 0.90;

// What the container adds to the streams' own bytes: a fixed part and a few
// bytes of index per packet.
int64_t ContainerOverheadBytes(const FitRequest& request);

// The video bitrate in kbit/s for the request. Throws EncodeError, with a
// line naming the length and the size, when the size cannot hold the sound
// and a picture at the least bitrate the encoder takes.
int FitVideoKbps(const FitRequest& request);

// The sound's bytes in the request: counted, or from its bitrate.
int64_t SoundBytes(const FitRequest& request);

// The least video bitrate, in kbit/s, that MPEG-4 Part 2 and H.263 reach at
// a frame size and rate: at their coarsest quantiser every macroblock still
// costs some bits and every frame its header. Moving, detailed pictures
// (the worst case) were measured; a fit below it would overshoot the size.
int FloorVideoKbps(int width, int height, double framesPerSecond);

// The picture an encoder with a floor is given for a fit.
struct FloorFit {
    int width = 0, height = 0;
    double framesPerSecond = 0;
    int kbps = 0;
    bool lowered = false;  // smaller or slower than asked
    bool capped = false;   // the quality level's bitrate, not the size, holds it back
};

// For an encoder with a floor: the asked frame size and rate when the fitted
// bitrate clears its floor; otherwise the first lower rate of the output
// types' list (15, 11) that does, then the next smaller size of the list with
// the same shape (the H.263 sizes only for H.263) at each rate. Throws
// EncodeError naming what would fit when nothing does.
// `floorScale` raises the floors by what a first pass measured of the
// picture at hand, when it is more than the model.
FloorFit FitAboveFloor(FitRequest request, int width, int height, bool h263, double floorScale = 1);

// "25 minutes", "1 minute 30 seconds", "45 seconds".
std::string LengthText(int64_t lengthUs);
// "25", "29.97": frames a second.
std::string RateText(double framesPerSecond);
// "1 MB", "7.5 MB": megabytes of 1,000,000 bytes, at most two decimals,
// rounded up so that a need is never understated.
std::string MegabytesText(int64_t bytes);

}  // namespace enc
