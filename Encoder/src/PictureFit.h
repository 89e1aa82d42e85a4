#pragma once
// Where the source picture lands in the output frame: scaled to fit inside
// the frame as it will be displayed (frame size and display aspect), keeping
// the source's own display aspect, centred, the rest black.
#include <optional>

extern "C" {
#include <libavutil/rational.h>
}

namespace enc {

struct PictureLayout {
    int frameWidth = 0, frameHeight = 0;  // the output frame, in pixels
    AVRational pixelAspect{1, 1};         // of the output frame's pixels
    int x = 0, y = 0;                     // the picture's place in the frame (even)
    int width = 0, height = 0;            // the picture's size (even)
};

// `displayAspect` none means the frame's own shape (square pixels); a source
// pixel aspect of 0/1 (unknown) counts as square.
PictureLayout FitPicture(int frameWidth, int frameHeight, std::optional<AVRational> displayAspect,
                         int sourceWidth, int sourceHeight, AVRational sourcePixelAspect);

struct FrameSize {
    int width = 0, height = 0;
};

// The frame of an output whose size is a box: the picture as it is shown
// (pixel aspect applied, sides swapped when it is shown turned a quarter)
// fitted inside the box turned the same way as the picture, so that a
// 1280x720 box holds a landscape picture within 1280x720 and an upright one
// within 720x1280. The picture is never enlarged; both sides are even.
FrameSize FitInBox(int boxWidth, int boxHeight, int sourceWidth, int sourceHeight,
                   AVRational sourcePixelAspect, bool sidesSwapped);

}  // namespace enc
