#pragma once
// The output file: its checks before anything is written, the muxer that the
// video and audio threads share, and its removal when the conversion fails.
#include "Av.h"

#include <atomic>
#include <mutex>
#include <string>

namespace enc {

class OutputFile {
public:
    // Checks the output path: its folder must exist, it must not be the
    // source, and an existing file is refused unless `overwrite`. Nothing is
    // created yet. Throws EncodeError.
    OutputFile(std::string path, const std::string& container, bool overwrite, const std::string& sourcePath);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    bool needsGlobalHeader() const;
    // A stream for the opened encoder `codec`.
    AVStream* addStream(const AVCodecContext* codec);

    // Creates (or replaces) the file and writes its header.
    void begin();
    // Writes one encoded packet of `stream`; its times are in `codecTimeBase`.
    // Safe to call from several threads.
    void write(AVPacket* packet, AVStream* stream, AVRational codecTimeBase);
    // Writes the index and closes the file.
    void end();
    // Removes the file if this run created or truncated it.
    void discard();

    int64_t bytesWritten() const { return bytes_.load(); }
    const std::string& path() const { return path_; }

private:
    std::string path_;
    AVFormatContext* format_ = nullptr;
    std::mutex mutex_;
    std::atomic<int64_t> bytes_{0};
    bool created_ = false;
    bool ended_ = false;
};

}  // namespace enc
