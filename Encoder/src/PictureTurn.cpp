#include "PictureTurn.h"

extern "C" {
#include <libavutil/display.h>
}

#include <cmath>

namespace enc {

int DisplayTurn(const AVStream* stream) {
    size_t size = 0;
    const uint8_t* matrix = av_stream_get_side_data(stream, AV_PKT_DATA_DISPLAYMATRIX, &size);
    if (!matrix || size < 9 * sizeof(int32_t)) return 0;
    // The matrix turns counter-clockwise; a player turns the other way.
    const double angle = av_display_rotation_get(reinterpret_cast<const int32_t*>(matrix));
    if (std::isnan(angle)) return 0;
    const long quarters = std::lround(-angle / 90.0);
    return static_cast<int>(((quarters % 4) + 4) % 4) * 90;
}

void TurnPicture(const AVFrame* source, int degrees, uint8_t* const target[3], const int targetLinesize[3]) {
    for (int plane = 0; plane < 3; ++plane) {
        const int shift = plane == 0 ? 0 : 1;
        const int width = source->width >> shift;
        const int height = source->height >> shift;
        const uint8_t* from = source->data[plane];
        const ptrdiff_t fromStride = source->linesize[plane];
        uint8_t* to = target[plane];
        const ptrdiff_t toStride = targetLinesize[plane];
        // Each target row is read from the source: a column of it for a
        // quarter turn, a row backwards for a half turn.
        if (degrees == 180) {
            for (int y = 0; y < height; ++y) {
                const uint8_t* row = from + (height - 1 - y) * fromStride;
                uint8_t* out = to + y * toStride;
                for (int x = 0; x < width; ++x) out[x] = row[width - 1 - x];
            }
        } else if (degrees == 90) {
            // Clockwise: the target's row y is the source's column y, bottom to top.
            for (int y = 0; y < width; ++y) {
                uint8_t* out = to + y * toStride;
                for (int x = 0; x < height; ++x) out[x] = from[(height - 1 - x) * fromStride + y];
            }
        } else if (degrees == 270) {
            // Counter-clockwise: the target's row y is the source's column
            // width - 1 - y, top to bottom.
            for (int y = 0; y < width; ++y) {
                uint8_t* out = to + y * toStride;
                for (int x = 0; x < height; ++x) out[x] = from[x * fromStride + (width - 1 - y)];
            }
        }
    }
}

}  // namespace enc
