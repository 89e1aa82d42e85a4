#pragma once
// The output file: its checks before anything is written, the muxer that the
// video and audio threads share, and the temporary file it is written to
// until the conversion has succeeded.
#include "Av.h"
#include "PartialOutput.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace enc {

// A file the output must not be, and what to call it when it is.
struct KeptFile {
    std::string path;
    std::string role;  // "the source itself", ...
};

class OutputFile {
public:
    // Checks the output path: its folder must exist and be writable, it must
    // not be any of `kept`, and an existing file is refused unless
    // `overwrite`. Then takes the temporary file the output is written to.
    // Throws EncodeError.
    OutputFile(std::string path, const std::string& container, bool overwrite,
               const std::vector<KeptFile>& kept);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    bool needsGlobalHeader() const;
    // A stream for the opened encoder `codec`.
    AVStream* addStream(const AVCodecContext* codec);

    // Writes the header into the temporary file. With `indexFirst` the
    // index goes before the streams' data when the file ends, so that the
    // output plays while it is still loading.
    void begin(bool indexFirst = false);
    // Writes one encoded packet of `stream`; its times are in `codecTimeBase`.
    // Safe to call from several threads.
    void write(AVPacket* packet, AVStream* stream, AVRational codecTimeBase);
    // Writes the index and flushes the temporary file.
    void end();
    // The temporary file becomes the output.
    void commit();

    int64_t bytesWritten() const { return bytes_.load(); }
    const std::string& path() const { return path_; }
    // Where the output is until commit().
    const std::string& temporaryPath() const { return partial_->path(); }

private:
    // The I/O context's callbacks, on the temporary file.
    static int WriteTemporary(void* opaque, uint8_t* data, int size);
    static int64_t SeekTemporary(void* opaque, int64_t offset, int whence);

    std::string path_;
    bool overwrite_;
    av::FormatOutput format_;
    std::unique_ptr<PartialOutput> partial_;
    av::IoContext io_;
    int writeError_ = 0;  // errno of the last failed write
    std::mutex mutex_;
    std::atomic<int64_t> bytes_{0};
};

}  // namespace enc
