/*
 * Provides the two SourceData readers, one over an open file descriptor read with pread and one
 * over a private copy of bytes, and checks whether a container's own size fields claim more bytes
 * than the source holds. OpenSourceFile and SourceInMemory hand out the readers.
 * DeclaresMoreThanItHolds reads only through readAt, so it behaves the same on either reader. It
 * tests RIFF first, then ISO boxes (chosen by the four bytes at offset 4), and falls back on the
 * size in the ASF header's file properties.
 */
#include "SourceData.h"

#include "EncodeError.h"

extern "C" {
#include <libavutil/error.h>
}

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace enc {
namespace {

class FileData : public SourceData {
public:
    FileData(std::string path, int fd, int64_t size) : path_(std::move(path)), fd_(fd), size_(size) {}
    ~FileData() override { ::close(fd_); }
    FileData(const FileData&) = delete;
    FileData& operator=(const FileData&) = delete;

    const std::string& name() const override { return path_; }
    int64_t size() const override { return size_; }
    // Retries when interrupted by a signal, turns any other errno into a negative AVERROR, and
    // returns short reads as they come, with 0 at the end of the file.
    int readAt(int64_t offset, uint8_t* into, int count) override {
        while (true) {
            const ssize_t n = ::pread(fd_, into, static_cast<size_t>(count), static_cast<off_t>(offset));
            if (n >= 0) return static_cast<int>(n);
            if (errno != EINTR) return AVERROR(errno);
        }
    }

private:
    std::string path_;
    int fd_;
    int64_t size_;
};

class MemoryData : public SourceData {
public:
    MemoryData(const uint8_t* bytes, size_t size, std::string name)
        : name_(std::move(name)), bytes_(bytes, bytes + size) {}

    const std::string& name() const override { return name_; }
    int64_t size() const override { return static_cast<int64_t>(bytes_.size()); }
    int readAt(int64_t offset, uint8_t* into, int count) override {
        if (offset < 0 || count < 0) return AVERROR(EINVAL);
        // An offset at or past the end gives 0, the end marker. The check also keeps the
        // subtraction below from wrapping.
        if (offset >= size()) return 0;
        const size_t n =
            std::min<size_t>(static_cast<size_t>(count), bytes_.size() - static_cast<size_t>(offset));
        std::memcpy(into, bytes_.data() + offset, n);
        return static_cast<int>(n);
    }

private:
    std::string name_;
    std::vector<uint8_t> bytes_;
};

// Exactly `count` bytes at `offset`, or false.
bool ReadExactly(SourceData& source, int64_t offset, uint8_t* into, int count) {
    // A short read and an error both give false, since a negative AVERROR never equals a
    // non-negative count.
    return source.readAt(offset, into, count) == count;
}

uint32_t BigEndian32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

uint32_t LittleEndian32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

uint64_t LittleEndian64(const uint8_t* p) {
    return uint64_t(LittleEndian32(p)) | (uint64_t(LittleEndian32(p + 4)) << 32);
}

// The file size an ASF (WMV) header states in its file properties, or 0.
uint64_t AsfStatedSize(SourceData& source) {
    static const uint8_t Header[16] = {0x30, 0x26, 0xB2, 0x75, 0x8E, 0x66, 0xCF, 0x11,
                                       0xA6, 0xD9, 0x00, 0xAA, 0x00, 0x62, 0xCE, 0x6C};
    static const uint8_t FileProperties[16] = {0xA1, 0xDC, 0xAB, 0x8C, 0x47, 0xA9, 0xCF, 0x11,
                                               0x8E, 0xE4, 0x00, 0xC0, 0x0C, 0x20, 0x53, 0x65};
    uint8_t head[30] = {};
    // The first 30 bytes hold the 16-byte header id and, at offset 16, the header's 64-bit
    // little-endian size. The objects inside begin at 30.
    if (!ReadExactly(source, 0, head, 30) || std::memcmp(head, Header, 16) != 0) return 0;
    const uint64_t headerEnd = LittleEndian64(head + 16);
    uint64_t at = 30;
    // Each object starts with a 16-byte id and a 64-bit size. Reading 48 bytes reaches the file
    // size field at offset 40 of the file properties object. The loop is capped at 1000 objects.
    for (int objects = 0; objects < 1000 && at + 48 <= headerEnd; ++objects) {
        uint8_t object[48] = {};
        if (at > static_cast<uint64_t>(INT64_MAX) ||
            !ReadExactly(source, static_cast<int64_t>(at), object, 48))
            return 0;
        const uint64_t size = LittleEndian64(object + 16);
        if (std::memcmp(object, FileProperties, 16) == 0) return LittleEndian64(object + 40);
        // A size under 24 would not move past the object's own id and size, so the walk stops
        // instead of looping in place.
        if (size < 24 || size > headerEnd) return 0;
        at += size;
    }
    return 0;
}

bool IsoBoxRunsPastEnd(SourceData& source, int64_t size) {
    int64_t at = 0;
    // Walks the top-level boxes: a 32-bit big-endian size, with 1 meaning a 64-bit size at offset
    // 8. For example, a 1000-byte box at offset 0 in a 600-byte source gives true.
    for (int boxes = 0; boxes < 10000 && at + 8 <= size; ++boxes) {
        uint8_t head[16] = {};
        if (source.readAt(at, head, 16) < 8) return false;
        int64_t box = BigEndian32(head);
        if (box == 1) {
            const uint64_t large = uint64_t(BigEndian32(head + 8)) << 32 | BigEndian32(head + 12);
            if (large > static_cast<uint64_t>(INT64_MAX)) return true;
            box = static_cast<int64_t>(large);
        }
        if (box == 0) return false;  // runs to the end of the file
        if (box < 8) return false;   // not a box walk we understand
        // Comparing with the bytes that remain, rather than computing at + box, keeps the sum from
        // overflowing.
        if (box > size - at) return true;
        at += box;
    }
    return false;
}

}  // namespace

std::unique_ptr<SourceData> OpenSourceFile(const std::string& path) {
    // Non-blocking, so that a named pipe is refused rather than waited on.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) throw EncodeError("cannot read the source " + path + ": " + std::strerror(errno));
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        throw EncodeError("the source " + path + " is not a regular file");
    }
    // The reader is made before the empty check, so its destructor closes the descriptor when that
    // check throws.
    auto data = std::make_unique<FileData>(path, fd, info.st_size);
    if (info.st_size == 0) throw EncodeError("the source " + path + " is empty");
    return data;
}

std::unique_ptr<SourceData> SourceInMemory(const uint8_t* bytes, size_t size, std::string name) {
    return std::make_unique<MemoryData>(bytes, size, std::move(name));
}

bool DeclaresMoreThanItHolds(SourceData& source) {
    const int64_t size = source.size();
    uint8_t head[12] = {};
    if (!ReadExactly(source, 0, head, 12)) return false;
    // The RIFF size counts the bytes after the first 8. A stated 1000 needs 1008 bytes: a
    // 1007-byte source passes, a 1006-byte one does not.
    if (std::memcmp(head, "RIFF", 4) == 0) return int64_t(LittleEndian32(head + 4)) + 8 > size + 1;
    if (std::memcmp(head + 4, "ftyp", 4) == 0 || std::memcmp(head + 4, "moov", 4) == 0 ||
        std::memcmp(head + 4, "mdat", 4) == 0 || std::memcmp(head + 4, "wide", 4) == 0)
        if (IsoBoxRunsPastEnd(source, size)) return true;
    // A source that is not ASF states 0 here, which is never more than its size.
    return AsfStatedSize(source) > static_cast<uint64_t>(size);
}

}  // namespace enc
