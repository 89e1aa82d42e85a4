#pragma once
// A filter graph of one chain of libavfilter filters between a source that
// frames are added to and a sink they are taken from.
#include "Av.h"

#include <string>

namespace enc {

struct FilterChain {
    FilterGraph graph;
    AVFilterContext* in = nullptr;   // "buffer" or "abuffer"
    AVFilterContext* out = nullptr;  // "buffersink" or "abuffersink"
};

// The chain `filters` (libavfilter's text form) from a `source` filter made
// with `sourceArgs` to a `sink` filter, set up on `threads` threads (0: as
// many as the library likes). Throws EncodeError("<failure>: <reason>").
FilterChain BuildFilterChain(const char* source, const std::string& sourceArgs, const char* sink,
                             const std::string& filters, int threads, const std::string& failure);

// What an "abuffer" source takes to receive sound like `frame`, timed in
// samples.
std::string SoundSourceArgs(const AVFrame* frame);

}  // namespace enc
