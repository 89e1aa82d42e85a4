#pragma once
// Whether a video stream holds HDR pictures, and of which kind: from its
// transfer tag (HLG, PQ) or a Dolby Vision configuration record beside it.
// The encoders convert such pictures to SDR, and the source list says so.
extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/dovi_meta.h>
}

namespace av {

// The stream's Dolby Vision configuration record, if it has one.
inline const AVDOVIDecoderConfigurationRecord* DolbyVisionRecord(const AVStream* stream) {
    size_t size = 0;
    const uint8_t* data = av_stream_get_side_data(stream, AV_PKT_DATA_DOVI_CONF, &size);
    if (!data || size < sizeof(AVDOVIDecoderConfigurationRecord)) return nullptr;
    return reinterpret_cast<const AVDOVIDecoderConfigurationRecord*>(data);
}

// "Dolby Vision", "HLG" or "PQ"; nullptr for SDR pictures.
inline const char* HdrKind(const AVStream* stream) {
    if (DolbyVisionRecord(stream)) return "Dolby Vision";
    switch (stream->codecpar->color_trc) {
        case AVCOL_TRC_ARIB_STD_B67:
            return "HLG";
        case AVCOL_TRC_SMPTE2084:
            return "PQ";
        default:
            return nullptr;
    }
}

}  // namespace av
