#pragma once
// Recognises H.264 pictures that no other picture refers to, so a packet whose
// picture will not be shown can be left undecoded without changing any other
// picture.
#include "Av.h"

namespace enc {

// The NAL length size of an "avcC" stream (MP4, MOV, 3GP, FLV, MKV), or 0
// when the stream is not H.264 in that form.
int H264NalLengthSize(const AVCodecParameters* codec);

// True when every slice in `packet` has nal_ref_idc 0. Packets that carry
// anything else, or that cannot be walked cleanly, are not disposable.
bool IsDisposableH264(const AVPacket* packet, int nalLengthSize);

}  // namespace enc
