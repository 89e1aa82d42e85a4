/*
 * Sizes the output frame and places the picture in it from source dimensions and pixel aspects,
 * with every size coming out even. FitInBox turns a box to the picture's orientation and shrinks
 * the shown picture into it. FitPicture derives the frame's pixel aspect and centres the scaled
 * picture.
 */
#include "PictureFit.h"

#include <algorithm>
#include <cmath>

namespace enc {
namespace {

// Nearest even number, at least 2 and at most `limit`; within 1% of the
// limit it is the limit, so rounding leaves no hairline bars.
int EvenSize(double exact, int limit) {
    // Example: with limit 1080, an exact 1075 is 1069.2 or more, so the result is 1080.
    if (exact >= limit * 0.99) return limit;
    const int even = static_cast<int>(std::lround(exact / 2.0)) * 2;
    return std::clamp(even, 2, limit);
}

// The even number at or below `exact`, at least 2: rounding up could leave
// the box or enlarge the picture.
int EvenBelow(double exact) {
    // The 1e-9 keeps a product a hair under an even size at that size; floating point may give
    // such a product for 1920 × 2/3.
    return std::max(2, static_cast<int>(std::floor(exact / 2.0 + 1e-9)) * 2);
}

}  // namespace

FrameSize FitInBox(int boxWidth, int boxHeight, int sourceWidth, int sourceHeight,
                   AVRational sourcePixelAspect, bool sidesSwapped) {
    if (sourcePixelAspect.num <= 0 || sourcePixelAspect.den <= 0) sourcePixelAspect = {1, 1};
    double shownWidth = sourceWidth * av_q2d(sourcePixelAspect);
    double shownHeight = sourceHeight;
    if (sidesSwapped) std::swap(shownWidth, shownHeight);
    const bool upright = shownHeight > shownWidth;
    const int longSide = std::max(boxWidth, boxHeight), shortSide = std::min(boxWidth, boxHeight);
    const double width = upright ? shortSide : longSide;
    const double height = upright ? longSide : shortSide;
    // Example: an upright 1080x1920 picture in a 1280x720 box meets width 720 and height 1280. The
    // scale is 2/3, giving 720x1280.
    const double scale = std::min({1.0, width / shownWidth, height / shownHeight});
    return {EvenBelow(shownWidth * scale), EvenBelow(shownHeight * scale)};
}

PictureLayout FitPicture(int frameWidth, int frameHeight, std::optional<AVRational> displayAspect,
                         int sourceWidth, int sourceHeight, AVRational sourcePixelAspect) {
    PictureLayout layout;
    layout.frameWidth = frameWidth;
    layout.frameHeight = frameHeight;
    const AVRational frameAspect = displayAspect.value_or(AVRational{frameWidth, frameHeight});
    // Example: 720x576 shown as 16:9 gives 9216/6480, reduced to 64/45.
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
    // Example: a 4:3 source in that frame gets width 540 and x = 180 / 4 * 2 = 90. A margin of 182
    // also gives 90, and the odd pair goes right; /4*2 keeps the offset even.
    layout.x = (frameWidth - layout.width) / 4 * 2;
    layout.y = (frameHeight - layout.height) / 4 * 2;
    return layout;
}

}  // namespace enc
