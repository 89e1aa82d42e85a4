#pragma once
// Fitting a whole output into a size: the video bitrate that fills it, from
// the cut's length, the sound's bitrate and what the container adds.
#include <cstdint>
#include <string>

namespace enc {

struct FitRequest {
    int64_t bytes = 0;               // the most the output may take
    int64_t lengthUs = 0;            // the cut's length
    int64_t audioBitsPerSecond = 0;  // 0: no sound
    double audioPacketsPerSecond = 0;
    double videoFramesPerSecond = 0;  // 0: no picture
    int askedVideoKbps = 0;           // the quality level's; the fit never goes above it
};

// Share of the size the rate control aims at: its average holds within a few
// percent over a file, so the output lands between 85 % and all of the size.
inline constexpr double FitAim = 0.93;

// What the container adds to the streams' own bytes: a fixed part and a few
// bytes of index per packet.
int64_t ContainerOverheadBytes(const FitRequest& request);

// The video bitrate in kbit/s for the request. Throws EncodeError, with a
// line naming the length and the size, when the size cannot hold the sound
// and a picture at the least bitrate the encoder takes.
int FitVideoKbps(const FitRequest& request);

// "25 minutes", "1 minute 30 seconds", "45 seconds".
std::string LengthText(int64_t lengthUs);
// "1 MB", "7.5 MB": megabytes of 1,000,000 bytes, at most two decimals,
// rounded up so that a need is never understated.
std::string MegabytesText(int64_t bytes);

}  // namespace enc
