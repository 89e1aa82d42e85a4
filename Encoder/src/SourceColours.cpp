#include "SourceColours.h"

#include "EncodeError.h"
#include "HdrKind.h"

extern "C" {
#include <libavutil/mastering_display_metadata.h>
}

namespace enc {
namespace {

// HLG is made for a display of this peak; so is PQ that states none.
constexpr double NominalPeakNits = 1000;

// The base-layer signal compatibility of a Dolby Vision profile 8 stream.
enum BaseLayer { NoBaseLayer = 0, PqBaseLayer = 1, SdrBaseLayer = 2, HlgBaseLayer = 4 };

// The peak stated by the stream's light level or mastering display, if any.
double StatedPeakNits(const AVStream* stream) {
    size_t size = 0;
    if (const uint8_t* data = av_stream_get_side_data(stream, AV_PKT_DATA_CONTENT_LIGHT_LEVEL, &size);
        data && size >= sizeof(AVContentLightMetadata)) {
        const auto* light = reinterpret_cast<const AVContentLightMetadata*>(data);
        if (light->MaxCLL > 0) return light->MaxCLL;
    }
    if (const uint8_t* data = av_stream_get_side_data(stream, AV_PKT_DATA_MASTERING_DISPLAY_METADATA, &size);
        data && size >= sizeof(AVMasteringDisplayMetadata)) {
        const auto* display = reinterpret_cast<const AVMasteringDisplayMetadata*>(data);
        if (display->has_luminance && display->max_luminance.den > 0 && av_q2d(display->max_luminance) > 0)
            return av_q2d(display->max_luminance);
    }
    return 0;
}

}  // namespace

SourceColours ReadSourceColours(const AVStream* stream) {
    const AVCodecParameters* in = stream->codecpar;
    SourceColours c;
    c.primaries = in->color_primaries;
    c.transfer = in->color_trc;
    c.matrix = in->color_space;
    c.fullRange = in->color_range == AVCOL_RANGE_JPEG;
    if (const AVDOVIDecoderConfigurationRecord* dv = av::DolbyVisionRecord(stream)) {
        c.dolbyVisionProfile = dv->dv_profile;
        // Profile 5 (and the older 4 and 7 without their base layer) is a
        // picture only Dolby Vision's own reshaping makes sense of: shown as
        // stored it is green and purple.
        if (dv->dv_profile == 5 || !dv->bl_present_flag ||
            (dv->dv_profile != 8 && dv->dv_bl_signal_compatibility_id == NoBaseLayer))
            throw EncodeError("the source is Dolby Vision profile " + std::to_string(dv->dv_profile) +
                              ", which cannot be converted (it has no picture that plays without "
                              "Dolby Vision's own processing)");
        // The base layer says what it is; a stream without tags is read by
        // the compatibility it declares.
        if (c.transfer == AVCOL_TRC_UNSPECIFIED && dv->dv_bl_signal_compatibility_id != SdrBaseLayer) {
            c.transfer = dv->dv_bl_signal_compatibility_id == HlgBaseLayer ? AVCOL_TRC_ARIB_STD_B67
                                                                           : AVCOL_TRC_SMPTE2084;
            if (c.primaries == AVCOL_PRI_UNSPECIFIED) c.primaries = AVCOL_PRI_BT2020;
            if (c.matrix == AVCOL_SPC_UNSPECIFIED) c.matrix = AVCOL_SPC_BT2020_NCL;
        }
    }
    if (c.transfer == AVCOL_TRC_ARIB_STD_B67) c.range = DynamicRange::Hlg;
    if (c.transfer == AVCOL_TRC_SMPTE2084) c.range = DynamicRange::Pq;
    if (c.isHdr()) {
        if (c.primaries == AVCOL_PRI_UNSPECIFIED) c.primaries = AVCOL_PRI_BT2020;
        if (c.matrix == AVCOL_SPC_UNSPECIFIED) c.matrix = AVCOL_SPC_BT2020_NCL;
        const double stated = c.range == DynamicRange::Pq ? StatedPeakNits(stream) : 0;
        c.peakNits = stated > 0 ? stated : NominalPeakNits;
    }
    // Untagged pictures hold the matrix players assume for their size.
    if (c.matrix == AVCOL_SPC_UNSPECIFIED || c.matrix == AVCOL_SPC_RESERVED)
        c.matrix = in->height >= 720 || in->width >= 1280 ? AVCOL_SPC_BT709 : AVCOL_SPC_SMPTE170M;
    return c;
}

}  // namespace enc
