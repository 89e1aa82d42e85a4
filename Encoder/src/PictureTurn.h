#pragma once
// Pictures stored on their side. A phone films an upright clip with its
// sensor on its side and stores a display rotation beside the picture; every
// player turns the picture by it, and so must a conversion, or the output
// shows the picture lying down.
#include "Av.h"

namespace enc {

// How far `stream`'s pictures are turned clockwise to be shown: 0, 90, 180 or
// 270 degrees, from its display matrix (the nearest quarter turn).
int DisplayTurn(const AVStream* stream);

// Whether a turn by `degrees` swaps width and height.
inline bool SwapsSides(int degrees) {
    return degrees == 90 || degrees == 270;
}

// Turns `source` (8-bit 4:2:0, even sizes) clockwise by `degrees` into the
// three planes at `target` with `targetLinesize`, which hold the turned size.
void TurnPicture(const AVFrame* source, int degrees, uint8_t* const target[3], const int targetLinesize[3]);

}  // namespace enc
