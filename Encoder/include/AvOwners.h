#pragma once
// Owners for the FFmpeg C objects, shared by the encoders and the program's
// media probe: each pointer is owned the moment it is created, so no error
// path has to remember what to free, and no free is written twice.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavfilter/avfilter.h>
#include <libavformat/avformat.h>
#include <libavformat/avio.h>
#include <libavutil/dict.h>
#include <libavutil/frame.h>
#include <libavutil/mem.h>
#include <libswscale/swscale.h>
}

#include <initializer_list>
#include <memory>
#include <new>
#include <utility>

namespace av {

struct InputCloser {
    void operator()(AVFormatContext* c) const { avformat_close_input(&c); }
};
// A demuxer opened with avformat_open_input.
using FormatInput = std::unique_ptr<AVFormatContext, InputCloser>;

struct OutputFreer {
    void operator()(AVFormatContext* c) const { avformat_free_context(c); }
};
// A muxer from avformat_alloc_output_context2; its I/O context is owned apart.
using FormatOutput = std::unique_ptr<AVFormatContext, OutputFreer>;

struct IoFreer {
    void operator()(AVIOContext* io) const {
        // The buffer may have been replaced by the library since it was given.
        av_freep(&io->buffer);
        avio_context_free(&io);
    }
};
// An I/O context from avio_alloc_context, with its buffer.
using IoContext = std::unique_ptr<AVIOContext, IoFreer>;

struct CodecFreer {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
using CodecContext = std::unique_ptr<AVCodecContext, CodecFreer>;

struct FrameFreer {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
using Frame = std::unique_ptr<AVFrame, FrameFreer>;

struct PacketFreer {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
using Packet = std::unique_ptr<AVPacket, PacketFreer>;

struct ScalerFreer {
    void operator()(SwsContext* s) const { sws_freeContext(s); }
};
using Scaler = std::unique_ptr<SwsContext, ScalerFreer>;

struct GraphFreer {
    void operator()(AVFilterGraph* g) const { avfilter_graph_free(&g); }
};
using FilterGraph = std::unique_ptr<AVFilterGraph, GraphFreer>;

struct InOutFreer {
    void operator()(AVFilterInOut* list) const { avfilter_inout_free(&list); }
};
// The list of open pads that avfilter_graph_parse_ptr joins a chain to.
using FilterInOut = std::unique_ptr<AVFilterInOut, InOutFreer>;

struct DictionaryFreer {
    void operator()(AVDictionary* d) const { av_dict_free(&d); }
};
using Dictionary = std::unique_ptr<AVDictionary, DictionaryFreer>;

// Lends a C function that takes `T**` the pointer an owner holds, for the
// calls that create, replace or free what it points to (av_dict_set,
// avformat_open_input, avfilter_graph_parse_ptr); the owner takes back
// whatever the call left there when the full expression ends, so the owner
// reads as empty until then:
//   const int opened = avformat_open_input(av::InOut(input), url, nullptr, av::InOut(settings));
template <class Owner>
class InOut {
public:
    using Pointer = typename Owner::pointer;
    explicit InOut(Owner& owner) : owner_(owner), pointer_(owner.release()) {}
    ~InOut() { owner_.reset(pointer_); }
    InOut(const InOut&) = delete;
    InOut& operator=(const InOut&) = delete;
    operator Pointer*() { return &pointer_; }  // NOLINT(google-explicit-constructor): it stands in for &p

private:
    Owner& owner_;
    Pointer pointer_;
};

// An I/O context with a buffer of `bufferSize` bytes that reads through
// `read` or writes through `write` (the other one null) and seeks through
// `seek`, each called with `opaque`.
inline IoContext NewIoContext(int bufferSize, void* opaque, int (*read)(void*, uint8_t*, int),
                              int (*write)(void*, uint8_t*, int), int64_t (*seek)(void*, int64_t, int)) {
    std::unique_ptr<unsigned char, decltype(&av_free)> buffer(
        static_cast<unsigned char*>(av_malloc(bufferSize)), &av_free);
    if (!buffer) throw std::bad_alloc();
    IoContext io(avio_alloc_context(buffer.get(), bufferSize, write ? 1 : 0, opaque, read, write, seek));
    if (!io) throw std::bad_alloc();
    static_cast<void>(buffer.release());  // the context owns it now
    return io;
}

inline Frame NewFrame() {
    Frame f(av_frame_alloc());
    if (!f) throw std::bad_alloc();
    return f;
}

inline Packet NewPacket() {
    Packet p(av_packet_alloc());
    if (!p) throw std::bad_alloc();
    return p;
}

// A dictionary holding the given settings.
inline Dictionary Settings(std::initializer_list<std::pair<const char*, const char*>> entries) {
    Dictionary d;
    for (const auto& [key, value] : entries)
        if (av_dict_set(InOut(d), key, value, 0) < 0) throw std::bad_alloc();
    return d;
}

}  // namespace av
