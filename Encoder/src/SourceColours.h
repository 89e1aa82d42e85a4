#pragma once
// What a source's pictures hold: their dynamic range (SDR, HLG, PQ), their
// primaries and matrix, and whether they are Dolby Vision. Read from the
// stream's tags, which phones and cameras set.
#include "Av.h"

#include <string>

namespace enc {

enum class DynamicRange { Sdr, Hlg, Pq };

struct SourceColours {
    DynamicRange range = DynamicRange::Sdr;
    AVColorPrimaries primaries = AVCOL_PRI_UNSPECIFIED;
    AVColorTransferCharacteristic transfer = AVCOL_TRC_UNSPECIFIED;
    AVColorSpace matrix = AVCOL_SPC_UNSPECIFIED;  // as stated, or the one players assume for the size
    bool fullRange = false;
    int dolbyVisionProfile = 0;  // 0: none
    double peakNits = 0;         // brightest light the picture was made for (HDR only)

    bool isHdr() const { return range != DynamicRange::Sdr; }
    // BT.2020 primaries, or an HDR transfer: the pictures need more than a
    // change of matrix to become BT.709.
    bool needsColourConversion() const { return isHdr() || primaries == AVCOL_PRI_BT2020; }
};

// The colours of `stream`'s pictures. Dolby Vision profile
// 8 is read as its base layer (HLG, PQ or SDR); profiles with no base layer
// other players could show are refused (EncodeError).
SourceColours ReadSourceColours(const AVStream* stream);

}  // namespace enc
