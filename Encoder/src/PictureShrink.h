#pragma once
// A cheap first step for pictures scaled down hard. The scaler filters every
// source line across with a filter that widens with the ratio, so taking a
// 1920x1080 picture to 176x144 in one step costs it more than encoding the
// result. Averaging blocks of 2x2 or 4x4 pixels first costs less than one
// instruction per source byte and leaves the scaler a ratio of 2.5 or more,
// where the two steps and the one step differ by less than the scalers do
// among themselves (above 50 dB PSNR between them, before encoding).
#include "Av.h"

#include <cstdint>
#include <vector>

namespace enc {

// The block size (1, 2 or 4) for taking a `format` picture of
// sourceWidth x sourceHeight down to targetWidth x targetHeight: the largest
// that leaves the scaler at least 2.5 times the target in each direction and
// divides the picture, chroma included, into whole blocks. 1 means none.
int ShrinkFactor(int format, int sourceWidth, int sourceHeight, int targetWidth, int targetHeight);

// Averages factor x factor blocks of each plane of `source` (8-bit 4:2:0)
// into `target`, which has the same format and source size / factor.
class PictureShrink {
public:
    void operator()(const AVFrame* source, int factor, AVFrame* target);

private:
    std::vector<uint16_t> sums_;  // one row's column sums
};

}  // namespace enc
