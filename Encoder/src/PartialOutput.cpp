#include "PartialOutput.h"

#include "EncodeError.h"
#include "StopSignals.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace enc {
namespace {

// A run writing the same output may finish and rename the file between our
// open and our lock; a few fresh opens settle it.
constexpr int OpenAttempts = 5;

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// What our runs leave: an empty file (killed before the header) or one that
// starts as every output does, with an ISO media "ftyp" box.
bool LooksLikeOurs(int fd, const struct stat& info) {
    if (info.st_size == 0) return true;
    unsigned char head[8] = {};
    return ::pread(fd, head, sizeof head, 0) == static_cast<ssize_t>(sizeof head) &&
           std::memcmp(head + 4, "ftyp", 4) == 0;
}

}  // namespace

PartialOutput::PartialOutput(std::string outputPath)
    : outputPath_(std::move(outputPath)), path_(PartialPathOf(outputPath_)) {
    for (int attempt = 0; attempt < OpenAttempts && fd_ < 0; ++attempt) {
        const int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0)
            throw EncodeError("cannot create the temporary file " + path_ +
                              " for the output: " + std::strerror(errno));
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            if (error == EWOULDBLOCK)
                throw EncodeError("another conversion is writing the output " + outputPath_ + " right now");
            throw EncodeError("cannot lock the temporary file " + path_ + ": " + std::strerror(error));
        }
        struct stat opened {};
        struct stat named {};
        if (::fstat(fd, &opened) == 0 && ::lstat(path_.c_str(), &named) == 0 && SameFile(opened, named)) {
            if (!S_ISREG(opened.st_mode) || !LooksLikeOurs(fd, opened)) {
                ::close(fd);
                throw EncodeError("the file " + path_ + " is in the way of the output's temporary file");
            }
            fd_ = fd;
        } else {
            ::close(fd);
        }
    }
    if (fd_ < 0) throw EncodeError("cannot take the temporary file " + path_ + " for the output");
    // A leftover of a killed run starts afresh.
    if (::ftruncate(fd_, 0) != 0) {
        const int error = errno;
        discard();
        throw EncodeError("cannot write the output " + outputPath_ + ": " + std::strerror(error));
    }
    RemoveOnStop(path_);
}

PartialOutput::~PartialOutput() {
    discard();
}

void PartialOutput::commit(bool replace) {
    if (::fdatasync(fd_) != 0)
        throw EncodeError("cannot write the output " + outputPath_ + ": " + std::strerror(errno));
    CommitBeforeStop([&] {
        int renamed = 0;
        if (replace) {
            renamed = ::rename(path_.c_str(), outputPath_.c_str());
        } else {
            renamed = ::renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, outputPath_.c_str(), RENAME_NOREPLACE);
            // Where the file system cannot refuse to replace, a hard link can.
            if (renamed != 0 && (errno == EINVAL || errno == ENOSYS)) {
                renamed = ::link(path_.c_str(), outputPath_.c_str());
                if (renamed == 0) ::unlink(path_.c_str());
            }
        }
        if (renamed != 0) {
            if (errno == EEXIST)
                throw EncodeError("the output " + outputPath_ +
                                  " appeared while converting (-y replaces it)");
            throw EncodeError("cannot put the output " + outputPath_ + " in place: " + std::strerror(errno));
        }
    });
    ::close(fd_);
    fd_ = -1;
}

void PartialOutput::discard() {
    if (fd_ < 0) return;
    // Removed while still locked, so no other run takes it for a leftover.
    ::unlink(path_.c_str());
    RemoveOnStop(std::string());
    ::close(fd_);
    fd_ = -1;
}

}  // namespace enc
