#include "Platform/PreviewColours.h"

#include "ColourStage.h"
#include "EncodeError.h"
#include "Platform/MediaFile.h"
#include "SourceColours.h"

std::string PreviewColourFilter(const QString& path) {
    const FormatInput input = OpenMediaFile(path);
    if (!input) return {};
    const int index = av_find_best_stream(input.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (index < 0) return {};
    enc::SourceColours colours;
    try {
        colours = enc::ReadSourceColours(input->streams[index]);
    } catch (const enc::EncodeError&) {
        return {};  // a kind the encoder refuses: the player shows what it can
    }
    if (!colours.isHdr()) return {};
    // The conversion's frames are BT.709 SDR in limited range; the player is
    // told so, as it would otherwise keep the source's HDR tags and convert
    // them a second time.
    return "lavfi=[" + enc::ColourFilters(colours, AVCOL_SPC_BT709) +
           "],format=gamma=bt.1886:primaries=bt.709:colormatrix=bt.709:colorlevels=limited:sig-peak=1:light="
           "display";
}
