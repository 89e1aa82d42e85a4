#include "PictureShape.h"

namespace enc {

AVRational ShownPixelAspect(const AVStream* stream, const AVFrame* frame) {
    // libavformat's own rule, as its players apply it; it reads but does not
    // change what it is given, and needs no format context.
    auto* shown = const_cast<AVStream*>(stream);
    const AVRational aspect = av_guess_sample_aspect_ratio(nullptr, shown, const_cast<AVFrame*>(frame));
    // A decoder may leave a picture's aspect unset that its stream gives.
    return aspect.num > 0 || !frame ? aspect : av_guess_sample_aspect_ratio(nullptr, shown, nullptr);
}

}  // namespace enc
