#pragma once
// The FFmpeg C API as the encoder uses it: the library headers, and the
// shared owners under the encoder's own names.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavfilter/avfilter.h>
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
#include <libavformat/avformat.h>
#include <libavutil/avutil.h>
#include <libavutil/imgutils.h>
#include <libavutil/intreadwrite.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include "AvOwners.h"

namespace enc {

// AV_TIME_BASE_Q without its C compound literal.
inline constexpr AVRational Microseconds{1, AV_TIME_BASE};

using av::CodecContext;
using av::FilterGraph;
using av::FormatInput;
using av::Frame;
using av::NewFrame;
using av::NewPacket;
using av::Packet;
using av::Scaler;

}  // namespace enc
