#include "SizeFit.h"

#include "EncodeError.h"

#include <algorithm>
#include <cmath>

namespace enc {
namespace {

// The file type box, the movie header and the tracks' fixed boxes.
constexpr int64_t FixedOverheadBytes = 4096;
// Index entries per packet: its size, chunk offset share and time entries.
constexpr double BytesPerPacket = 12;
// The least video bitrate -b takes.
constexpr int MinVideoKbps = 8;

std::string Plural(int64_t count, const char* unit) {
    return std::to_string(count) + " " + unit + (count == 1 ? "" : "s");
}

}  // namespace

int64_t ContainerOverheadBytes(const FitRequest& request) {
    const double seconds = static_cast<double>(request.lengthUs) / 1e6;
    return FixedOverheadBytes +
           static_cast<int64_t>(std::ceil(
               seconds * (request.audioPacketsPerSecond + request.videoFramesPerSecond) * BytesPerPacket));
}

int FitVideoKbps(const FitRequest& request) {
    const double seconds = static_cast<double>(request.lengthUs) / 1e6;
    const auto soundBytes = static_cast<int64_t>(std::ceil(request.audioBitsPerSecond * seconds / 8));
    const int64_t overhead = ContainerOverheadBytes(request);
    const std::string cannot =
        LengthText(request.lengthUs) + " cannot fit in " + MegabytesText(request.bytes);
    const std::string needs = cannot + ": the sound alone needs " + MegabytesText(soundBytes);
    if (soundBytes + overhead >= request.bytes)
        throw EncodeError(soundBytes >= request.bytes ? needs : needs + ", with the container's index more");
    if (request.videoFramesPerSecond <= 0) return request.askedVideoKbps;
    const double videoBytes = static_cast<double>(request.bytes) * FitAim - soundBytes - overhead;
    const double kbps = videoBytes * 8 / seconds / 1000;
    if (kbps < MinVideoKbps) throw EncodeError(needs + ", which leaves too little for the picture");
    return std::min(request.askedVideoKbps, static_cast<int>(kbps));
}

std::string LengthText(int64_t lengthUs) {
    const int64_t seconds = (lengthUs + 500'000) / 1'000'000;
    if (seconds < 60) return Plural(seconds, "second");
    const std::string minutes = Plural(seconds / 60, "minute");
    return seconds % 60 == 0 ? minutes : minutes + " " + Plural(seconds % 60, "second");
}

std::string MegabytesText(int64_t bytes) {
    const int64_t hundredths = (bytes + 9'999) / 10'000;
    std::string fraction = std::to_string(100 + hundredths % 100).substr(1);
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    return std::to_string(hundredths / 100) + (fraction.empty() ? "" : "." + fraction) + " MB";
}

}  // namespace enc
