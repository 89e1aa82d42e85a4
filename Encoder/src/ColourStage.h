#pragma once
// The output's colours: every output is 8-bit 4:2:0 in limited range, with
// BT.709 primaries and transfer, and the matrix players assume for it (BT.709
// for H.264 and HD sizes, BT.601 for the older types at SD sizes). A source
// is converted into them, never merely relabelled:
// - SDR pictures with another matrix, range or bit depth by the scaler, as it
//   scales them (dithered when the source has more than 8 bits);
// - HDR pictures (HLG, PQ) and BT.2020 ones by zimg and libavfilter's tone
//   mapping, after the scaler has taken them to the output size in their own
//   10-bit form: converting the output's pixels, not the source's, is where
//   the time goes.
#include "Av.h"
#include "FilterChain.h"
#include "SourceColours.h"

#include <string>

namespace enc {

// The matrix an output of `height` lines holds: BT.709 for H.264 at any size
// and for HD, BT.601 for SD sizes, which is what players assume there.
AVColorSpace OutputMatrix(bool h264, int height);

// Tags `encoder`'s output with the colours it holds.
void TagOutputColours(AVCodecContext* encoder, AVColorSpace matrix);

// Sets up `scaler` (from `source`'s SDR pictures to 8-bit 4:2:0) to convert
// the source's matrix and range (full when `fullRange`, the picture's own
// statement) into `matrix` and limited range, where they differ.
void ConvertScalerColours(SwsContext* scaler, const SourceColours& source, bool fullRange,
                          AVColorSpace matrix);

// The chain of filters that takes `source`'s pictures (in StageInput form)
// to the output's colours, in libavfilter's text form.
std::string ColourFilters(const SourceColours& source, AVColorSpace matrix);

// HDR or BT.2020 pictures at the output size to the output's colours.
class ColourStage {
public:
    // The form the scaler hands the stage: the source's 10 bits, 4:2:0.
    static constexpr AVPixelFormat StageInput = AV_PIX_FMT_YUV420P10;

    ColourStage(const SourceColours& source, AVColorSpace matrix);

    // Converts `picture` (StageInput) into `target` (8-bit 4:2:0, the same
    // size, its buffers allocated by the stage). Throws EncodeError.
    void operator()(const AVFrame* picture, AVFrame* target);

private:
    void build(int width, int height);

    SourceColours source_;
    AVColorSpace matrix_;
    FilterChain chain_;
    int width_ = 0, height_ = 0;
};

}  // namespace enc
