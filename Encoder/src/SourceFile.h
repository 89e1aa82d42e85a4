#pragma once
// The source being converted: its bytes read through libavformat, its best
// video and audio streams chosen, and positioned for a trim start. Nothing
// here assumes the source can seek: a source that cannot is read from its
// beginning and the decoders drop what lies before the start.
#include "Av.h"
#include "SourceData.h"

#include <atomic>
#include <memory>
#include <string>

namespace enc {

// Where the demuxer's I/O context stands in the source's bytes.
struct SourceReader {
    SourceData* data = nullptr;
    int64_t position = 0;
    int64_t furthest = 0;  // the end of the furthest bytes read
};

class SourceFile {
public:
    // Opens the source. `abortFlag` ends any read in progress when set.
    // Throws EncodeError with the reason when it is not a readable media
    // file, SourceDamage when it is one but damaged.
    SourceFile(std::unique_ptr<SourceData> data, const std::atomic<bool>& abortFlag);

    const std::string& name() const { return data_->name(); }
    AVFormatContext* format() const { return format_.get(); }
    AVStream* video() const { return videoIndex_ < 0 ? nullptr : format_->streams[videoIndex_]; }
    AVStream* audio() const { return audioIndex_ < 0 ? nullptr : format_->streams[audioIndex_]; }

    // The time the source's timeline starts at, in microseconds; trim times
    // count from here.
    int64_t originUs() const { return originUs_; }
    // The source's duration in microseconds as its container states it, or -1
    // when it states none that can be trusted.
    int64_t statedDurationUs() const;
    // Whether that duration is a statement of the container (its header or
    // its streams' headers) rather than measured from the timestamps of what
    // the file holds, as for MPEG streams: only a statement can tell that
    // data is missing.
    bool statesItsLength() const;

    // Positions reading at a key frame at or before `startUs` (counted from the
    // origin), so that decoding forward reaches the frame at `startUs`. A
    // source that cannot seek is opened anew, so stream pointers taken before
    // are no longer valid.
    void seekBefore(int64_t startUs);
    // The time reading was positioned at or before, counted from the origin:
    // the trim start after a seek, 0 when reading begins at the beginning.
    int64_t readFromUs() const { return readFromUs_; }

    // av_read_frame.
    int read(AVPacket* packet) { return av_read_frame(format_.get(), packet); }
    // Whether reading has come to the end of the source's bytes, where a
    // demuxer's error means only that the source was cut short.
    bool readToTheEnd() const { return reader_.position >= data_->size(); }
    // Whether the bytes read stop well short of the end of the source's
    // bytes: where a container states no length, the only sign that a
    // damaged size sent the demuxer past the rest of the source.
    bool readStoppedShort() const;
    // The end of the furthest bytes read, and the source's size.
    int64_t bytesReached() const { return reader_.furthest; }
    int64_t size() const { return data_->size(); }

private:
    void open();
    // Throws EncodeError naming the source's format, when it has one.
    void refuseOtherFormat();
    bool trySeek(int64_t targetUs, int64_t startUs);

    std::unique_ptr<SourceData> data_;
    const std::atomic<bool>& abort_;
    SourceReader reader_;
    av::IoContext io_;  // outlives the demuxer that reads through it
    FormatInput format_;
    int videoIndex_ = -1;
    int audioIndex_ = -1;
    int64_t originUs_ = 0;
    int64_t readFromUs_ = 0;
};

}  // namespace enc
