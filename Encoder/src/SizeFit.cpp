/*
 * Turns an output size limit into a video bitrate. The sound's bytes and an estimated container
 * index come off the aimed share of the size, and the rest goes to the picture. For encoders with
 * a floor, FitAboveFloor walks candidate sizes and rates down from the asked ones until the
 * filling bitrate clears the candidate's floor. The text helpers word its error messages.
 */
#include "SizeFit.h"

#include "EncodeError.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace enc {
namespace {

// The file type box, the movie header and the tracks' fixed boxes.
constexpr int64_t FixedOverheadBytes = 4096;
// Index entries per packet: its size, chunk offset share and time entries.
constexpr double BytesPerPacket = 12;
// The least video bitrate -b takes.
constexpr int MinVideoKbps = 8;

// MPEG-4 Part 2 at its coarsest quantiser on moving, detailed pictures:
// about 6 bits per macroblock at 640x480, 10 at 176x144, where the frame's
// own header and the two-second key frames weigh more. The fit keeps a
// quarter above it, where the rate control still holds its average.
constexpr double FloorBitsPerMacroblock = 7;
constexpr double FloorBitsPerFrame = 400;
constexpr double FloorMargin = 1.25;

// The frame rates and sizes the output types offer, largest first.
constexpr std::array<double, 2> LowerRates{15, 11};
struct ListedSize {
    int width, height;
};
// FitAboveFloor tries these from the top, so a fit takes the largest candidate size that clears
// its floor at some rate.
constexpr std::array<ListedSize, 14> ListedSizes{{{1920, 1080},
                                                  {1280, 720},
                                                  {854, 480},
                                                  {704, 576},
                                                  {640, 480},
                                                  {640, 360},
                                                  {480, 272},
                                                  {352, 288},
                                                  {352, 240},
                                                  {320, 240},
                                                  {220, 176},
                                                  {176, 144},
                                                  {160, 120},
                                                  {128, 96}}};
constexpr std::array<ListedSize, 4> H263Sizes{{{704, 576}, {352, 288}, {176, 144}, {128, 96}}};

// Matches ratios within 2% of the picture's. 1920x1080 (1.778) matches 854x480 (1.779) but not
// 640x480 (1.333).
bool SameShape(int width, int height, const ListedSize& size) {
    return std::abs(static_cast<double>(width) / height - static_cast<double>(size.width) / size.height) <
           0.02 * width / height;
}

std::string Plural(int64_t count, const char* unit) {
    return std::to_string(count) + " " + unit + (count == 1 ? "" : "s");
}

}  // namespace

// Example: 60 s with 43 sound packets and 25 frames a second gives 4096 + 60 × 68 × 12 = 53,056
// bytes.
int64_t ContainerOverheadBytes(const FitRequest& request) {
    const double seconds = static_cast<double>(request.lengthUs) / 1e6;
    return FixedOverheadBytes +
           static_cast<int64_t>(std::ceil(
               seconds * (request.audioPacketsPerSecond + request.videoFramesPerSecond) * BytesPerPacket));
}

int64_t SoundBytes(const FitRequest& request) {
    if (request.soundBytes) return *request.soundBytes;
    const double seconds = static_cast<double>(request.lengthUs) / 1e6;
    return static_cast<int64_t>(std::ceil(static_cast<double>(request.audioBitsPerSecond) * seconds / 8));
}

namespace {

std::string SoundAloneText(const FitRequest& request) {
    return LengthText(request.lengthUs) + " cannot fit in " + MegabytesText(request.bytes) +
           ": the sound alone needs " + MegabytesText(SoundBytes(request));
}

// The video bitrate that fills the request's size, however small. Throws
// EncodeError when the sound and the index alone overfill it.
double FillingVideoKbps(const FitRequest& request) {
    const double seconds = static_cast<double>(request.lengthUs) / 1e6;
    const int64_t soundBytes = SoundBytes(request);
    const int64_t overhead = ContainerOverheadBytes(request);
    const std::string needs = SoundAloneText(request);
    // The check is against the whole size, not the aimed share. Sound and index just under it pass
    // here and can leave videoBytes below zero, which FitVideoKbps then rejects.
    if (soundBytes + overhead >= request.bytes)
        throw EncodeError(soundBytes >= request.bytes ? needs : needs + ", with the container's index more");
    const double videoBytes = static_cast<double>(request.bytes) * request.aim -
                              static_cast<double>(soundBytes) - static_cast<double>(overhead);
    // Example: 10,000,000 bytes at 0.95, with 4,800,000 bytes of sound and 493,696 of index, leave
    // 4,206,304 bytes. Over 600 s that is about 56 kbit/s.
    return videoBytes * 8 / seconds / 1000;
}

}  // namespace

int FitVideoKbps(const FitRequest& request) {
    // This runs before the no-video check, so a size that the sound and index overfill throws even
    // without a picture.
    const double kbps = FillingVideoKbps(request);
    if (request.videoFramesPerSecond <= 0) return request.askedVideoKbps;
    if (kbps < MinVideoKbps)
        throw EncodeError(SoundAloneText(request) + ", which leaves too little for the picture");
    // The result is never above the quality level's bitrate, and it is truncated.
    return std::min(request.askedVideoKbps, static_cast<int>(kbps));
}

int FloorVideoKbps(int width, int height, double framesPerSecond) {
    // Partial macroblocks count whole. Example: 176x144 at 15 fps is 99 macroblocks, so (693 +
    // 400) × 15 × 1.25 / 1000 = 20.5, rounded up to 21.
    const double macroblocks = std::ceil(width / 16.0) * std::ceil(height / 16.0);
    return static_cast<int>(std::ceil((macroblocks * FloorBitsPerMacroblock + FloorBitsPerFrame) *
                                      framesPerSecond * FloorMargin / 1000));
}

// The request is a copy, so setting its frame rate per candidate leaves the caller's alone.
FloorFit FitAboveFloor(FitRequest request, int width, int height, bool h263, double floorScale) {
    const double askedRate = request.videoFramesPerSecond;
    std::vector<ListedSize> sizes{{width, height}};
    // Listed sizes must be smaller on both sides, so a candidate is never larger than the asked
    // picture.
    for (const ListedSize& size : h263 ? std::vector<ListedSize>(H263Sizes.begin(), H263Sizes.end())
                                       : std::vector<ListedSize>(ListedSizes.begin(), ListedSizes.end()))
        if (size.width < width && size.height < height && (h263 || SameShape(width, height, size)))
            sizes.push_back(size);
    std::vector<double> rates{askedRate};
    // Only rates more than half a frame a second below the asked one are added, so an asked 15.2
    // does not retry 15.
    for (const double rate : LowerRates)
        if (rate < askedRate - 0.5) rates.push_back(rate);
    // Holds the candidate tried last: the smallest size at the lowest rate. The failure message
    // reports it.
    FloorFit last;
    for (const ListedSize& size : sizes) {
        for (const double rate : rates) {
            request.videoFramesPerSecond = rate;
            last = {size.width, size.height, rate,
                    static_cast<int>(std::ceil(FloorVideoKbps(size.width, size.height, rate) * floorScale)),
                    true};
            // On success the bitrate comes from FitVideoKbps. The result counts as lowered when
            // the width or the rate left the asked ones.
            if (FillingVideoKbps(request) >= last.kbps)
                return {size.width, size.height, rate, FitVideoKbps(request),
                        size.width != width || rate != askedRate};
        }
    }
    // What the smallest picture needs: its floor, the sound and the index,
    // at the share of the size the fit aims at.
    request.videoFramesPerSecond = last.framesPerSecond;
    const double seconds = static_cast<double>(request.lengthUs) / 1e6;
    const double need = (last.kbps * 1000.0 / 8 * seconds + static_cast<double>(SoundBytes(request)) +
                         static_cast<double>(ContainerOverheadBytes(request))) /
                        request.aim;
    throw EncodeError(LengthText(request.lengthUs) + " cannot fit in " + MegabytesText(request.bytes) +
                      ": it needs at least " + MegabytesText(static_cast<int64_t>(std::ceil(need))) + " at " +
                      std::to_string(last.width) + "x" + std::to_string(last.height) + " and " +
                      RateText(last.framesPerSecond) +
                      " frames a second; choose a larger size or a smaller quality");
}

std::string RateText(double framesPerSecond) {
    char text[32];
    // The rate is rounded to hundredths first, so 30000/1001 shows as 29.97 and 25 as 25.
    std::snprintf(text, sizeof text, "%g", std::round(framesPerSecond * 100) / 100);
    return text;
}

std::string LengthText(int64_t lengthUs) {
    // Rounds to the nearest second: 89.6 s becomes 90, "1 minute 30 seconds", and 120 s gives "2
    // minutes".
    const int64_t seconds = (lengthUs + 500'000) / 1'000'000;
    if (seconds < 60) return Plural(seconds, "second");
    const std::string minutes = Plural(seconds / 60, "minute");
    return seconds % 60 == 0 ? minutes : minutes + " " + Plural(seconds % 60, "second");
}

std::string MegabytesText(int64_t bytes) {
    // Rounds up to hundredths: 7,500,001 bytes give 751, shown as "7.51 MB".
    const int64_t hundredths = (bytes + 9'999) / 10'000;
    // Adding 100 and dropping the first digit pads to two digits, so 5 becomes "05". Trailing
    // zeros then go, so 750 reads "7.5 MB".
    std::string fraction = std::to_string(100 + hundredths % 100).substr(1);
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    return std::to_string(hundredths / 100) + (fraction.empty() ? "" : "." + fraction) + " MB";
}

}  // namespace enc
