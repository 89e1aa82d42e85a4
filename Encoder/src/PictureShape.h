#pragma once
// The shape of the source's pixels. An anamorphic clip (720x576 shown as
// 16:9) may say so in its stream, in its container (a display size, a pixel
// aspect box), or in both; players go by the container where it says
// anything, and so must a conversion, or the output comes out squeezed.
#include "Av.h"

namespace enc {

// The pixel aspect `stream`'s pictures are shown with: the container's where
// it gives one, else that of `frame` (or, without a frame, of the stream's
// codec parameters). 0/1 when nothing says: square pixels.
AVRational ShownPixelAspect(const AVStream* stream, const AVFrame* frame = nullptr);

}  // namespace enc
