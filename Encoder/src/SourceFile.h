#pragma once
// The source being converted: opened read-only through libavformat, its best
// video and audio streams chosen, and positioned for a trim start. Nothing
// here assumes the source can seek: a source that cannot is read from its
// beginning and the decoders drop what lies before the start.
#include "Av.h"

#include <atomic>
#include <string>

namespace enc {

class SourceFile {
public:
    // Opens `path`. `abortFlag` ends any read in progress when set. Throws
    // EncodeError with the reason when the file is not a readable media file.
    SourceFile(std::string path, const std::atomic<bool>& abortFlag);

    AVFormatContext* format() const { return format_.get(); }
    AVStream* video() const { return videoIndex_ < 0 ? nullptr : format_->streams[videoIndex_]; }
    AVStream* audio() const { return audioIndex_ < 0 ? nullptr : format_->streams[audioIndex_]; }

    // The time the source's timeline starts at, in microseconds; trim times
    // count from here.
    int64_t originUs() const { return originUs_; }
    // The source's duration in microseconds as its container states it, or -1
    // when it states none that can be trusted.
    int64_t statedDurationUs() const;

    // Positions reading at a key frame at or before `startUs` (counted from the
    // origin), so that decoding forward reaches the frame at `startUs`. A
    // source that cannot seek is opened anew, so stream pointers taken before
    // are no longer valid.
    void seekBefore(int64_t startUs);

    // av_read_frame.
    int read(AVPacket* packet) { return av_read_frame(format_.get(), packet); }

private:
    void open();
    bool trySeek(int64_t targetUs, int64_t startUs);

    std::string path_;
    const std::atomic<bool>& abort_;
    InputContext format_;
    int videoIndex_ = -1;
    int audioIndex_ = -1;
    int64_t originUs_ = 0;
};

}  // namespace enc
