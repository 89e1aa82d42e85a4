#pragma once
// The bytes of a source, read at any offset: a file on disk, or bytes held in
// memory (how the fuzz target hands in its sources). The demuxer reads them
// through an I/O context of ours, so no protocol, file name trick or other
// file can come into play.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace enc {

class SourceData {
public:
    virtual ~SourceData() = default;
    // What messages call the source: its path.
    virtual const std::string& name() const = 0;
    virtual int64_t size() const = 0;
    // Reads up to `count` bytes at `offset` into `into`: the number read, 0
    // at the end, or a negative AVERROR.
    virtual int readAt(int64_t offset, uint8_t* into, int count) = 0;
};

// The regular file at `path`, opened for reading. Throws EncodeError when it
// is missing, unreadable, not a regular file or empty.
std::unique_ptr<SourceData> OpenSourceFile(const std::string& path);

// A copy of `size` bytes at `bytes`, called `name` in messages.
std::unique_ptr<SourceData> SourceInMemory(const uint8_t* bytes, size_t size, std::string name);

// Whether the container's own size fields promise more bytes than the source
// holds: a RIFF (AVI) chunk, an ISO media (MP4, MOV, 3GP) top-level box that
// runs past the end, or an ASF (WMV) file size. Such a source was cut short,
// and converting it would silently lose its end.
bool DeclaresMoreThanItHolds(SourceData& source);

}  // namespace enc
