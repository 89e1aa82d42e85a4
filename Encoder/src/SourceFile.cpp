#include "SourceFile.h"

#include "EncodeError.h"

#include <SourceTypes.h>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace enc {
namespace {

int AbortRequested(void* flag) {
    return static_cast<const std::atomic<bool>*>(flag)->load() ? 1 : 0;
}

// The containers a source may come in: those of the program's source types
// and the bare streams. Anything else (pictures, text, play lists that point
// elsewhere, formats outside the list) is refused rather than guessed at.
std::string SourceFormats() {
    std::string formats = movarin::BareStreamContainers;
    for (const movarin::SourceType& type : movarin::SourceTypes)
        formats += std::string(",") + type.containers;
    return formats;
}

// The size libavformat's own file reading uses.
constexpr int ReadBufferSize = 32768;

// Bytes a source may hold after its last packet without being read (an index
// or tags that a demuxer skips): this share of the source, or this many.
constexpr int64_t UnreadEndShare = 20;
constexpr int64_t UnreadEndBytes = 4096;

// Times beyond about 35 years are damage, and far enough from the int64
// range that sums and differences of them stay exact.
constexpr int64_t PlausibleUs = int64_t{1} << 50;

int ReadSource(void* opaque, uint8_t* into, int count) {
    auto* reader = static_cast<SourceReader*>(opaque);
    const int n = reader->data->readAt(reader->position, into, count);
    if (n == 0) return AVERROR_EOF;
    if (n > 0) {
        reader->position += n;
        reader->furthest = std::max(reader->furthest, reader->position);
    }
    return n;
}

int64_t SeekSource(void* opaque, int64_t offset, int whence) {
    auto* reader = static_cast<SourceReader*>(opaque);
    const int64_t size = reader->data->size();
    switch (whence & ~AVSEEK_FORCE) {
        case AVSEEK_SIZE:
            return size;
        case SEEK_SET:
            break;
        case SEEK_CUR:
            offset = offset > PlausibleUs ? -1 : reader->position + offset;
            break;
        case SEEK_END:
            offset = offset > PlausibleUs ? -1 : size + offset;
            break;
        default:
            return AVERROR(EINVAL);
    }
    if (offset < 0) return AVERROR(EINVAL);
    reader->position = offset;
    return offset;
}

}  // namespace

SourceFile::SourceFile(std::unique_ptr<SourceData> data, const std::atomic<bool>& abortFlag)
    : data_(std::move(data)), abort_(abortFlag) {
    if (DeclaresMoreThanItHolds(*data_))
        throw EncodeError("the source " + name() +
                          " is truncated: its container promises more than the file holds");
    open();
}

void SourceFile::open() {
    format_.reset();
    io_.reset();
    reader_ = {data_.get(), 0};
    io_ = av::NewIoContext(ReadBufferSize, &reader_, &ReadSource, nullptr, &SeekSource);
    format_.reset(avformat_alloc_context());
    if (!format_) throw std::bad_alloc();
    format_->pb = io_.get();
    format_->flags |= AVFMT_FLAG_CUSTOM_IO;
    format_->interrupt_callback = {&AbortRequested, const_cast<std::atomic<bool>*>(&abort_)};
    // Only the source's own containers, and no other file or address that a
    // container might point to.
    const std::string formats = SourceFormats();
    av::Dictionary settings =
        av::Settings({{"format_whitelist", formats.c_str()}, {"protocol_whitelist", "file"}});
    // The name only hints at the container through its extension; the bytes
    // come from our I/O context, never from a protocol the name might spell.
    const int opened = avformat_open_input(av::InOut(format_), name().c_str(), nullptr, av::InOut(settings));
    if (opened == AVERROR_INVALIDDATA)
        throw EncodeError("the source " + name() + " is not a media file this encoder can read");
    if (opened == AVERROR(EINVAL)) refuseOtherFormat();
    Check(opened, "cannot read the source " + name());
    AVFormatContext* f = format_.get();
    const int found = avformat_find_stream_info(f, nullptr);
    if (found == AVERROR_EXIT) Check(found, "cannot read the source " + name());
    if (found < 0) throw SourceDamage("its streams cannot be read: " + AvErrorText(found));
    for (unsigned i = 0; i < f->nb_streams; ++i) f->streams[i]->discard = AVDISCARD_ALL;
    videoIndex_ = av_find_best_stream(f, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (videoIndex_ >= 0 && (f->streams[videoIndex_]->disposition & AV_DISPOSITION_ATTACHED_PIC))
        videoIndex_ = -1;
    audioIndex_ = av_find_best_stream(f, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (videoIndex_ < 0) videoIndex_ = -1;
    if (audioIndex_ < 0) audioIndex_ = -1;
    if (videoIndex_ < 0 && audioIndex_ < 0)
        throw EncodeError("the source " + name() + " holds no audio or video this encoder can decode");
    for (int index : {videoIndex_, audioIndex_})
        if (index >= 0) f->streams[index]->discard = AVDISCARD_DEFAULT;
    originUs_ =
        f->start_time == AV_NOPTS_VALUE || std::llabs(f->start_time) >= PlausibleUs ? 0 : f->start_time;
    readFromUs_ = 0;
}

void SourceFile::refuseOtherFormat() {
    // A media file of a kind outside the list (sound alone, a still or moving
    // picture format, a studio container) is named, not called invalid.
    reader_ = {data_.get(), 0};
    io_ = av::NewIoContext(ReadBufferSize, &reader_, &ReadSource, nullptr, &SeekSource);
    const AVInputFormat* found = nullptr;
    if (av_probe_input_buffer2(io_.get(), &found, name().c_str(), nullptr, 0, 0) < 0 || !found) return;
    throw EncodeError("the source " + name() + " is in a format Movarin does not convert: " +
                      (found->long_name ? found->long_name : found->name));
}

int64_t SourceFile::statedDurationUs() const {
    if (format_->duration == AV_NOPTS_VALUE || format_->duration <= 0 || format_->duration >= PlausibleUs)
        return -1;
    if (format_->duration_estimation_method == AVFMT_DURATION_FROM_BITRATE) return -1;
    return format_->duration;
}

bool SourceFile::statesItsLength() const {
    return statedDurationUs() > 0 && format_->duration_estimation_method == AVFMT_DURATION_FROM_STREAM;
}

bool SourceFile::readStoppedShort() const {
    const int64_t size = data_->size();
    return reader_.furthest < size - std::max(UnreadEndBytes, size / UnreadEndShare);
}

bool SourceFile::trySeek(int64_t targetUs, int64_t startUs) {
    AVFormatContext* f = format_.get();
    if (av_seek_frame(f, -1, originUs_ + targetUs, AVSEEK_FLAG_BACKWARD) < 0) return false;
    // Some containers land after the wanted point; check where the first
    // picture (or, without video, the first sound) now starts.
    const int probe = videoIndex_ >= 0 ? videoIndex_ : audioIndex_;
    Packet packet = NewPacket();
    for (int read = 0; read < 2000; ++read) {
        if (av_read_frame(f, packet.get()) < 0) break;
        const bool wanted = packet->stream_index == probe;
        const AVRational tb = f->streams[packet->stream_index]->time_base;
        const int64_t ts = packet->pts != AV_NOPTS_VALUE ? packet->pts : packet->dts;
        const bool key = (packet->flags & AV_PKT_FLAG_KEY) != 0;
        av_packet_unref(packet.get());
        if (!wanted) continue;
        if (ts == AV_NOPTS_VALUE || !key) return false;
        const int64_t us = av_rescale_q(ts, tb, Microseconds);
        if (std::llabs(us) >= PlausibleUs || us - originUs_ > startUs) return false;
        return av_seek_frame(f, -1, originUs_ + targetUs, AVSEEK_FLAG_BACKWARD) >= 0;
    }
    return false;
}

void SourceFile::seekBefore(int64_t startUs) {
    if (startUs <= 0) return;
    for (int64_t margin : std::array<int64_t, 4>{0, 1000000, 5000000, 30000000}) {
        if (margin > startUs) break;
        if (trySeek(startUs - margin, startUs)) {
            readFromUs_ = startUs;
            return;
        }
    }
    // Read it all from the start instead.
    open();
}

}  // namespace enc
