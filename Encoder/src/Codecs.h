#pragma once
// Opening decoders and encoders, and moving frames and packets through them.
#include "Av.h"

#include <functional>
#include <string>

namespace enc {

// A decoder for `stream`, using the codec's own threads where it has them.
CodecContext OpenDecoder(const AVStream* stream, bool skipLoopFilter);

// Sends `packet` (nullptr: the end) to `decoder` and hands every frame it
// gives back to `onFrame`. Damaged packets are skipped, as a player would.
void Decode(AVCodecContext* decoder, const AVPacket* packet, AVFrame* scratch,
            const std::function<void(AVFrame*)>& onFrame);

// Sends `frame` (nullptr: the end) to `encoder` and hands every packet it
// gives back to `onPacket`.
void Encode(AVCodecContext* encoder, const AVFrame* frame, AVPacket* scratch,
            const std::function<void(AVPacket*)>& onPacket);

// The encoder's name for error messages.
std::string CodecName(const AVCodecContext* codec);

}  // namespace enc
