/*
 * Checks the output path, owns the muxer context and writes into the temporary file that
 * PartialOutput holds until the conversion succeeds. The constructor refuses a bad path before the
 * temporary file is created. begin attaches write and seek callbacks on that file and writes the
 * header. write is then called from several threads under one mutex, end writes the trailer and
 * checks the result, and commit moves the temporary file into place. The write callback keeps
 * errno, so the thrown messages can give the system's reason.
 */
#include "OutputFile.h"

#include "EncodeError.h"

#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace enc {
namespace {

// The size libavformat's own file writing uses.
constexpr int WriteBufferSize = 32768;

// What the thing at `path` is when it is there and is neither a regular file
// nor a folder ("a named pipe", ...); empty otherwise. Such a thing is the
// user's (a pipe another program reads, a device, a link to a file
// elsewhere), and renaming a file over it would destroy it.
std::string OtherThanAFile(const std::string& path) {
    struct stat info {};
    // lstat does not follow links, so a symlink is reported as one even when it points to a
    // regular file. A missing path, or one that cannot be examined, gives empty.
    if (lstat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode) || S_ISDIR(info.st_mode)) return {};
    if (S_ISLNK(info.st_mode)) return "a symbolic link";
    if (S_ISFIFO(info.st_mode)) return "a named pipe";
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return "a device";
    if (S_ISSOCK(info.st_mode)) return "a socket";
    return "not a file";
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    // "out.mp4" gives ".", "/out.mp4" gives "/", and "a/b/out.mp4" gives "a/b".
    return slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
}

void RefuseOtherThanAFile(const std::string& path) {
    const std::string kind = OtherThanAFile(path);
    if (!kind.empty())
        throw EncodeError("the output " + path + " is " + kind + ", not a regular file; it is left as it is");
}

}  // namespace

OutputFile::OutputFile(std::string path, const std::string& container, bool overwrite,
                       const std::vector<KeptFile>& kept)
    : path_(std::move(path)), overwrite_(overwrite) {
    const std::string folder = FolderOf(path_);
    struct stat info {};
    if (stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        throw EncodeError("the output folder " + folder + " does not exist");
    // Checked before the existing-file test, because that test uses stat and would follow a link.
    RefuseOtherThanAFile(path_);
    if (access(folder.c_str(), W_OK) != 0)
        throw EncodeError("the output folder " + folder + " is not writable");
    struct stat existing {};
    if (stat(path_.c_str(), &existing) == 0) {
        if (S_ISDIR(existing.st_mode)) throw EncodeError("the output " + path_ + " is a folder");
        // Compared by device and inode, so another name or a hard link of a kept file is caught as
        // well.
        for (const KeptFile& file : kept) {
            struct stat other {};
            if (stat(file.path.c_str(), &other) == 0 && other.st_dev == existing.st_dev &&
                other.st_ino == existing.st_ino)
                throw EncodeError("the output " + path_ + " is " + file.role);
        }
        if (!overwrite) throw EncodeError("the output " + path_ + " already exists (-y replaces it)");
    }
    const AVOutputFormat* muxer = av_guess_format(container.c_str(), nullptr, nullptr);
    if (!muxer) throw EncodeError("no muxer for the container " + container);
    AVFormatContext* raw = nullptr;
    Check(avformat_alloc_output_context2(&raw, muxer, nullptr, nullptr), "cannot set up the output");
    format_.reset(raw);
    // The temporary file is taken last, so any refusal above leaves nothing on disk.
    partial_ = std::make_unique<PartialOutput>(path_);
}

// Members are destroyed after this body in reverse order, io_ before format_, so format_ must no
// longer point at it by then.
OutputFile::~OutputFile() {
    // The muxer lets go of the I/O context before the context goes.
    if (format_) format_->pb = nullptr;
}

bool OutputFile::needsGlobalHeader() const {
    return (format_->oformat->flags & AVFMT_GLOBALHEADER) != 0;
}

AVStream* OutputFile::addStream(const AVCodecContext* codec) {
    AVStream* stream = avformat_new_stream(format_.get(), nullptr);
    if (!stream) throw std::bad_alloc();
    Check(avcodec_parameters_from_context(stream->codecpar, codec), "cannot set up an output stream");
    // The muxer may change time_base when the header is written, which is why write() rescales
    // every packet from the codec's time base to the stream's.
    stream->time_base = codec->time_base;
    stream->sample_aspect_ratio = codec->sample_aspect_ratio;
    if (codec->codec_type == AVMEDIA_TYPE_VIDEO) stream->avg_frame_rate = codec->framerate;
    return stream;
}

int OutputFile::WriteTemporary(void* opaque, uint8_t* data, int size) {
    auto* file = static_cast<OutputFile*>(opaque);
    int done = 0;
    while (done < size) {
        // Loops because write may take fewer bytes than asked. EINTR is retried, and a write of
        // zero bytes is taken as a full disk.
        const ssize_t n = ::write(file->partial_->fd(), data + done, static_cast<size_t>(size - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // The errno is kept for write() and end(), which report it in place of the library's
            // generic error code.
            file->writeError_ = n < 0 ? errno : ENOSPC;
            return AVERROR(file->writeError_);
        }
        done += static_cast<int>(n);
    }
    return size;
}

int64_t OutputFile::SeekTemporary(void* opaque, int64_t offset, int whence) {
    auto* file = static_cast<OutputFile*>(opaque);
    const int fd = file->partial_->fd();
    // AVSEEK_SIZE asks for the file's size, answered from fstat without moving the position. The
    // AVSEEK_FORCE bit is masked off before whence reaches lseek.
    if ((whence & ~AVSEEK_FORCE) == AVSEEK_SIZE) {
        struct stat info {};
        return ::fstat(fd, &info) == 0 ? info.st_size : AVERROR(errno);
    }
    const off_t at = ::lseek(fd, static_cast<off_t>(offset), whence & ~AVSEEK_FORCE);
    return at < 0 ? AVERROR(errno) : at;
}

void OutputFile::begin(bool indexFirst) {
    io_ = av::NewIoContext(WriteBufferSize, this, nullptr, &WriteTemporary, &SeekTemporary);
    format_->pb = io_.get();
    // Tells libavformat that the caller owns pb, so it does not close it.
    format_->flags |= AVFMT_FLAG_CUSTOM_IO;
    av::Dictionary settings;
    if (indexFirst) {
        // The muxer moves the data behind the index by reading the file back
        // under its name: the temporary file's.
        av_free(format_->url);
        // The "file:" prefix sends that read-back through the plain file protocol.
        format_->url = av_strdup(("file:" + partial_->path()).c_str());
        if (!format_->url) throw std::bad_alloc();
        settings = av::Settings({{"movflags", "+faststart"}});
    }
    Check(avformat_write_header(format_.get(), av::InOut(settings)), "cannot write the output " + path_);
}

void OutputFile::write(AVPacket* packet, AVStream* stream, AVRational codecTimeBase) {
    // One lock is shared by the video and audio threads, since both go through the same muxer
    // state.
    std::lock_guard lock(mutex_);
    av_packet_rescale_ts(packet, codecTimeBase, stream->time_base);
    packet->stream_index = stream->index;
    const int written = av_interleaved_write_frame(format_.get(), packet);
    // A failed callback write is reported with its errno; any other failure goes through Check.
    if (written < 0 && writeError_)
        throw EncodeError("cannot write the output " + path_ + ": " + std::strerror(writeError_));
    Check(written, "cannot put the converted streams into the output " + path_);
    // bytes_ is atomic, so bytesWritten() can be read from another thread while writing goes on.
    bytes_ = avio_tell(format_->pb);
}

void OutputFile::end() {
    std::lock_guard lock(mutex_);
    const int finished = av_write_trailer(format_.get());
    avio_flush(format_->pb);
    // The trailer's result is checked only after the flush and the write-error check, so a disk
    // error is reported ahead of a generic muxer failure.
    if (writeError_ || format_->pb->error < 0)
        throw EncodeError("cannot write the output " + path_ + ": " +
                          (writeError_ ? std::strerror(writeError_) : AvErrorText(format_->pb->error)));
    Check(finished, "cannot finish the output " + path_);
    bytes_ = avio_size(format_->pb);
    // Writes into a file whose folder was removed meanwhile succeed, into a
    // file nobody can reach any more.
    struct stat info {};
    // The folder is examined only to pick the message: a missing folder, or only the temporary
    // file gone.
    if (::stat(partial_->path().c_str(), &info) != 0) {
        const std::string folder = FolderOf(path_);
        if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
            throw EncodeError("the output folder " + folder + " was removed while converting");
        throw EncodeError("the temporary file " + partial_->path() +
                          " of the output was removed while converting");
    }
}

void OutputFile::commit() {
    // What appeared under the output's name while converting is kept just the same.
    RefuseOtherThanAFile(path_);
    // Unless -y was given, the rename refuses to replace an output that appeared meanwhile.
    partial_->commit(overwrite_);
}

}  // namespace enc
