#include "PictureShrink.h"

namespace enc {
namespace {

// The scaler keeps at least this ratio, so that its own filter, not the
// blocks, decides what detail is left: at 2 the blocks' softening still
// shows (0.2 to 0.4 dB less PSNR from 640x480 to 160x120 after encoding), from
// about 2.5 on it is lost in the scaler's.
constexpr double ScalerRatio = 2.5;

bool IsPlanar420(int format) {
    return format == AV_PIX_FMT_YUV420P || format == AV_PIX_FMT_YUVJ420P;
}

// Each run of Factor source lines is summed column by column in one pass,
// then each run of Factor column sums becomes one target byte, rounded to
// nearest. The sums stay within 16 bits.
template <int Factor>
void ShrinkPlane(const uint8_t* source, ptrdiff_t sourceStride, int width, int height, uint8_t* target,
                 ptrdiff_t targetStride, uint16_t* __restrict sums) {
    constexpr unsigned Half = Factor * Factor / 2;
    constexpr int Shift = Factor == 4 ? 4 : 2;
    for (int y = 0; y + Factor <= height; y += Factor, target += targetStride) {
        const uint8_t* __restrict line = source + y * sourceStride;
        if constexpr (Factor == 4) {
            const uint8_t* __restrict line1 = line + sourceStride;
            const uint8_t* __restrict line2 = line1 + sourceStride;
            const uint8_t* __restrict line3 = line2 + sourceStride;
            for (int x = 0; x < width; ++x)
                sums[x] = static_cast<uint16_t>(line[x] + line1[x] + line2[x] + line3[x]);
        } else {
            const uint8_t* __restrict line1 = line + sourceStride;
            for (int x = 0; x < width; ++x) sums[x] = static_cast<uint16_t>(line[x] + line1[x]);
        }
        uint8_t* __restrict out = target;
        for (int x = 0; x < width / Factor; ++x) {
            unsigned sum = Half;
            for (int i = 0; i < Factor; ++i) sum += sums[Factor * x + i];
            out[x] = static_cast<uint8_t>(sum >> Shift);
        }
    }
}

}  // namespace

int ShrinkFactor(int format, int sourceWidth, int sourceHeight, int targetWidth, int targetHeight) {
    if (!IsPlanar420(format) || targetWidth <= 0 || targetHeight <= 0) return 1;
    for (int factor : {4, 2}) {
        // Whole blocks in the chroma planes too: the sizes divide by twice the factor.
        const bool whole = sourceWidth % (2 * factor) == 0 && sourceHeight % (2 * factor) == 0;
        if (whole && sourceWidth >= ScalerRatio * factor * targetWidth &&
            sourceHeight >= ScalerRatio * factor * targetHeight)
            return factor;
    }
    return 1;
}

void PictureShrink::operator()(const AVFrame* source, int factor, AVFrame* target) {
    sums_.resize(static_cast<size_t>(source->width));
    for (int plane = 0; plane < 3; ++plane) {
        const int shift = plane == 0 ? 0 : 1;
        const auto shrinkPlane = factor == 4 ? ShrinkPlane<4> : ShrinkPlane<2>;
        shrinkPlane(source->data[plane], source->linesize[plane], source->width >> shift,
                    source->height >> shift, target->data[plane], target->linesize[plane], sums_.data());
    }
}

}  // namespace enc
