#include "OutputFile.h"

#include "EncodeError.h"

#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace enc {

OutputFile::OutputFile(std::string path, const std::string& container, bool overwrite,
                       const std::string& sourcePath)
    : path_(std::move(path)) {
    const auto slash = path_.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : path_.substr(0, slash));
    struct stat info {};
    if (stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        throw EncodeError("the output folder " + folder + " does not exist");
    if (access(folder.c_str(), W_OK) != 0)
        throw EncodeError("the output folder " + folder + " is not writable");
    struct stat existing {};
    if (stat(path_.c_str(), &existing) == 0) {
        if (S_ISDIR(existing.st_mode)) throw EncodeError("the output " + path_ + " is a folder");
        struct stat source {};
        if (stat(sourcePath.c_str(), &source) == 0 && source.st_dev == existing.st_dev &&
            source.st_ino == existing.st_ino)
            throw EncodeError("the output " + path_ + " is the source itself");
        if (!overwrite) throw EncodeError("the output " + path_ + " already exists (-y replaces it)");
    }
    const AVOutputFormat* muxer = av_guess_format(container.c_str(), nullptr, nullptr);
    if (!muxer) throw EncodeError("no muxer for the container " + container);
    Check(avformat_alloc_output_context2(&format_, muxer, nullptr, nullptr), "cannot set up the output");
}

OutputFile::~OutputFile() {
    if (!ended_) discard();
    avformat_free_context(format_);
}

bool OutputFile::needsGlobalHeader() const {
    return (format_->oformat->flags & AVFMT_GLOBALHEADER) != 0;
}

AVStream* OutputFile::addStream(const AVCodecContext* codec) {
    AVStream* stream = avformat_new_stream(format_, nullptr);
    if (!stream) throw std::bad_alloc();
    Check(avcodec_parameters_from_context(stream->codecpar, codec), "cannot set up an output stream");
    stream->time_base = codec->time_base;
    stream->sample_aspect_ratio = codec->sample_aspect_ratio;
    if (codec->codec_type == AVMEDIA_TYPE_VIDEO) stream->avg_frame_rate = codec->framerate;
    return stream;
}

void OutputFile::begin() {
    // "file:" keeps names with a colon from being read as protocols.
    const int opened = avio_open(&format_->pb, ("file:" + path_).c_str(), AVIO_FLAG_WRITE);
    Check(opened, "cannot create the output " + path_);
    created_ = true;
    Check(avformat_write_header(format_, nullptr), "cannot write the output " + path_);
}

void OutputFile::write(AVPacket* packet, AVStream* stream, AVRational codecTimeBase) {
    std::lock_guard lock(mutex_);
    av_packet_rescale_ts(packet, codecTimeBase, stream->time_base);
    packet->stream_index = stream->index;
    Check(av_interleaved_write_frame(format_, packet), "cannot write the output " + path_);
    bytes_ = avio_tell(format_->pb);
}

void OutputFile::end() {
    std::lock_guard lock(mutex_);
    Check(av_write_trailer(format_), "cannot finish the output " + path_);
    bytes_ = avio_size(format_->pb);
    const int error = format_->pb->error;
    Check(avio_closep(&format_->pb), "cannot close the output " + path_);
    Check(error, "cannot write the output " + path_);
    ended_ = true;
}

void OutputFile::discard() {
    std::lock_guard lock(mutex_);
    if (format_ && format_->pb) avio_closep(&format_->pb);
    if (created_) unlink(path_.c_str());
    created_ = false;
}

}  // namespace enc
