#include "ColourStage.h"

#include "EncodeError.h"

#include <algorithm>
#include <cstdio>

namespace enc {
namespace {

// The brightness HDR pictures hold their diffuse white at (HLG at 75 % of
// its signal): it becomes SDR white.
constexpr double ReferenceWhiteNits = 203;

// Where the tone curve leaves the straight line, in units of reference
// white: below it the picture is as it was made, above it highlights up to
// the source's peak are brought smoothly under SDR white. Reference white
// itself comes out at 95 % of SDR white's light (97.6 % of its signal).
constexpr double CurveKnee = 0.9;

// Heights from which a picture is HD.
constexpr int HdHeight = 720;

const char* PrimariesName(AVColorPrimaries primaries) {
    switch (primaries) {
        case AVCOL_PRI_BT2020:
            return "2020";
        case AVCOL_PRI_SMPTE170M:
        case AVCOL_PRI_BT470BG:
            return "170m";
        default:
            return "709";
    }
}

const char* MatrixName(AVColorSpace matrix) {
    switch (matrix) {
        case AVCOL_SPC_BT2020_NCL:
            return "2020_ncl";
        case AVCOL_SPC_BT2020_CL:
            return "2020_cl";
        case AVCOL_SPC_BT470BG:
            return "470bg";
        case AVCOL_SPC_SMPTE170M:
            return "170m";
        default:
            return "709";
    }
}

const char* TransferName(DynamicRange range) {
    switch (range) {
        case DynamicRange::Hlg:
            return "arib-std-b67";
        case DynamicRange::Pq:
            return "smpte2084";
        default:
            return "709";
    }
}

}  // namespace

AVColorSpace OutputMatrix(bool h264, int height) {
    return h264 || height >= HdHeight ? AVCOL_SPC_BT709 : AVCOL_SPC_SMPTE170M;
}

void TagOutputColours(AVCodecContext* encoder, AVColorSpace matrix) {
    encoder->color_primaries = AVCOL_PRI_BT709;
    encoder->color_trc = AVCOL_TRC_BT709;
    encoder->colorspace = matrix;
    encoder->color_range = AVCOL_RANGE_MPEG;
}

void ConvertScalerColours(SwsContext* scaler, const SourceColours& source, bool fullRange,
                          AVColorSpace matrix) {
    int *inverse = nullptr, *table = nullptr;
    int sourceRange = 0, targetRange = 0, brightness = 0, contrast = 0, saturation = 0;
    if (sws_getColorspaceDetails(scaler, &inverse, &sourceRange, &table, &targetRange, &brightness, &contrast,
                                 &saturation) < 0)
        return;
    // The scaler knows the JPEG formats to be full range by themselves.
    sourceRange = sourceRange || fullRange || source.fullRange ? 1 : 0;
    if (source.matrix == matrix && !sourceRange) return;
    sws_setColorspaceDetails(scaler, sws_getCoefficients(source.matrix), sourceRange,
                             sws_getCoefficients(matrix), 0, brightness, contrast, saturation);
}

std::string ColourFilters(const SourceColours& source, AVColorSpace matrix) {
    char in[160];
    std::snprintf(in, sizeof in, "zscale=pin=%s:tin=%s:min=%s:rin=%s", PrimariesName(source.primaries),
                  TransferName(source.range), MatrixName(source.matrix),
                  source.fullRange ? "full" : "limited");
    // Dithered to 8 bits by zimg, so that smooth gradients show no bands.
    const std::string out = std::string("zscale=p=709:t=709:m=") + MatrixName(matrix) +
                            ":r=limited:dither=ordered,format=yuv420p";
    if (!source.isHdr()) return std::string(in) + ":" + out.substr(std::string("zscale=").size());
    // HDR: to linear light in BT.709 primaries with reference white at 1.0
    // (zimg clips what BT.709 cannot hold), the tone curve on each pixel's
    // brightest component (so hues stay), then BT.709's transfer and matrix.
    const double peak = std::max(source.peakNits / ReferenceWhiteNits, 1.01);
    char tone[200];
    std::snprintf(tone, sizeof tone,
                  ":p=709:t=linear:npl=%g,format=gbrpf32le,tonemap=mobius:param=%g:desat=2:peak=%.4f,",
                  ReferenceWhiteNits, CurveKnee, peak);
    return std::string(in) + tone + "zscale=pin=709:tin=linear:" + out.substr(std::string("zscale=").size());
}

ColourStage::ColourStage(const SourceColours& source, AVColorSpace matrix)
    : source_(source), matrix_(matrix) {}

void ColourStage::build(int width, int height) {
    char args[160];
    std::snprintf(args, sizeof args, "video_size=%dx%d:pix_fmt=%d:time_base=1/1:pixel_aspect=1/1", width,
                  height, static_cast<int>(StageInput));
    chain_ = BuildFilterChain("buffer", args, "buffersink", ColourFilters(source_, matrix_), 0,
                              "cannot set up the colour conversion");
    width_ = width;
    height_ = height;
}

void ColourStage::operator()(const AVFrame* picture, AVFrame* target) {
    if (picture->width != width_ || picture->height != height_ || !chain_.graph)
        build(picture->width, picture->height);
    // The source only refers to the picture; the graph takes its own reference.
    Check(av_buffersrc_add_frame_flags(chain_.in, const_cast<AVFrame*>(picture),  // NOLINT: not written to
                                       AV_BUFFERSRC_FLAG_KEEP_REF),
          "cannot convert the colours");
    av_frame_unref(target);
    Check(av_buffersink_get_frame(chain_.out, target), "cannot convert the colours");
}

}  // namespace enc
