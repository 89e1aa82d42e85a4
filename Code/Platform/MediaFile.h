#pragma once
// A media file opened with libavformat and owned from the moment it opens, so
// that every path closes it.
#include <QString>
#include <memory>

extern "C" {
#include <libavformat/avformat.h>
}

struct FormatCloser {
    void operator()(AVFormatContext* c) const { avformat_close_input(&c); }
};
using FormatInput = std::unique_ptr<AVFormatContext, FormatCloser>;

// Opens the file and reads its stream information; empty on any failure.
// The path is always taken as a file name, also one like "rtp:clip.mp4" or
// "pipe:1".
FormatInput OpenMediaFile(const QString& path);
