#include "PictureFit.h"

#include <algorithm>
#include <cmath>

namespace enc {
namespace {

// Nearest even number, at least 2 and at most `limit`; within 1% of the
// limit it is the limit, so rounding leaves no hairline bars.
int EvenSize(double exact, int limit) {
    if (exact >= limit * 0.99) return limit;
    const int even = static_cast<int>(std::lround(exact / 2.0)) * 2;
    return std::clamp(even, 2, limit);
}

}  // namespace

PictureLayout FitPicture(int frameWidth, int frameHeight, std::optional<AVRational> displayAspect,
                         int sourceWidth, int sourceHeight, AVRational sourcePixelAspect) {
    PictureLayout layout;
    layout.frameWidth = frameWidth;
    layout.frameHeight = frameHeight;
    const AVRational frameAspect = displayAspect.value_or(AVRational{frameWidth, frameHeight});
    av_reduce(&layout.pixelAspect.num, &layout.pixelAspect.den,
              static_cast<int64_t>(frameAspect.num) * frameHeight,
              static_cast<int64_t>(frameAspect.den) * frameWidth, 65535);
    if (sourcePixelAspect.num <= 0 || sourcePixelAspect.den <= 0) sourcePixelAspect = {1, 1};
    const double source = static_cast<double>(sourceWidth) * av_q2d(sourcePixelAspect) / sourceHeight;
    const double frame = av_q2d(frameAspect);
    if (source >= frame) {
        layout.width = frameWidth;
        layout.height = EvenSize(frameHeight * frame / source, frameHeight);
    } else {
        layout.height = frameHeight;
        layout.width = EvenSize(frameWidth * source / frame, frameWidth);
    }
    layout.x = (frameWidth - layout.width) / 4 * 2;
    layout.y = (frameHeight - layout.height) / 4 * 2;
    return layout;
}

}  // namespace enc
