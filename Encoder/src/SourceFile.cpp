#include "SourceFile.h"

#include "EncodeError.h"

#include <sys/stat.h>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace enc {
namespace {

int AbortRequested(void* flag) {
    return static_cast<const std::atomic<bool>*>(flag)->load() ? 1 : 0;
}

// The containers a source may come in. Anything else (pictures, text, play
// lists that point elsewhere) is refused rather than guessed at.
constexpr const char* SourceFormats =
    "mov,mpeg,mpegts,mpegvideo,m4v,h264,hevc,h263,avi,asf,flv,live_flv,swf,rm,matroska,ogg,wav,mp3,aac,"
    "ac3,amr,dv,nut,mjpeg,yuv4mpegpipe";

uint32_t BigEndian32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

uint64_t LittleEndian64(const unsigned char* p) {
    uint64_t value = 0;
    for (int i = 7; i >= 0; --i) value = (value << 8) | p[i];
    return value;
}

// The file size an ASF (WMV) header states in its file properties, or 0.
uint64_t AsfStatedSize(std::FILE* file) {
    static const unsigned char Header[16] = {0x30, 0x26, 0xB2, 0x75, 0x8E, 0x66, 0xCF, 0x11,
                                             0xA6, 0xD9, 0x00, 0xAA, 0x00, 0x62, 0xCE, 0x6C};
    static const unsigned char FileProperties[16] = {0xA1, 0xDC, 0xAB, 0x8C, 0x47, 0xA9, 0xCF, 0x11,
                                                     0x8E, 0xE4, 0x00, 0xC0, 0x0C, 0x20, 0x53, 0x65};
    unsigned char head[30] = {};
    if (fseeko(file, 0, SEEK_SET) != 0 || std::fread(head, 1, 30, file) != 30 ||
        std::memcmp(head, Header, 16) != 0)
        return 0;
    const uint64_t headerEnd = LittleEndian64(head + 16);
    uint64_t at = 30;
    for (int objects = 0; objects < 1000 && at + 48 <= headerEnd; ++objects) {
        unsigned char object[48] = {};
        if (fseeko(file, static_cast<off_t>(at), SEEK_SET) != 0 || std::fread(object, 1, 48, file) != 48)
            return 0;
        const uint64_t size = LittleEndian64(object + 16);
        if (std::memcmp(object, FileProperties, 16) == 0) return LittleEndian64(object + 40);
        if (size < 24) return 0;
        at += size;
    }
    return 0;
}

// Whether the container's own size fields promise more bytes than the file
// holds: a RIFF (AVI) chunk, an ISO media (MP4, MOV, 3GP) top-level box that
// runs past the end, or an ASF (WMV) file size. Such a file was cut short, and
// converting it would silently lose its end.
bool DeclaresMoreThanItHolds(const std::string& path, int64_t fileSize) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    unsigned char head[16] = {};
    bool cut = false;
    if (std::fread(head, 1, 12, file) == 12) {
        if (std::memcmp(head, "RIFF", 4) == 0) {
            const int64_t riff =
                int64_t(head[4]) | int64_t(head[5]) << 8 | int64_t(head[6]) << 16 | int64_t(head[7]) << 24;
            cut = riff + 8 > fileSize + 1;
        } else if (std::memcmp(head + 4, "ftyp", 4) == 0 || std::memcmp(head + 4, "moov", 4) == 0 ||
                   std::memcmp(head + 4, "mdat", 4) == 0 || std::memcmp(head + 4, "wide", 4) == 0) {
            int64_t at = 0;
            for (int boxes = 0; boxes < 10000 && at + 8 <= fileSize && !cut; ++boxes) {
                if (fseeko(file, at, SEEK_SET) != 0 || std::fread(head, 1, 16, file) < 8) break;
                int64_t size = BigEndian32(head);
                if (size == 1) size = int64_t(BigEndian32(head + 8)) << 32 | BigEndian32(head + 12);
                if (size == 0) break;  // runs to the end of the file
                if (size < 8) break;   // not a box walk we understand
                cut = at + size > fileSize;
                at += size;
            }
        }
    }
    if (!cut) {
        const uint64_t asf = AsfStatedSize(file);
        cut = asf > static_cast<uint64_t>(fileSize);
    }
    std::fclose(file);
    return cut;
}

}  // namespace

SourceFile::SourceFile(std::string path, const std::atomic<bool>& abortFlag)
    : path_(std::move(path)), abort_(abortFlag) {
    struct stat info {};
    if (stat(path_.c_str(), &info) != 0)
        throw EncodeError("cannot read the source " + path_ + ": " + std::strerror(errno));
    if (!S_ISREG(info.st_mode)) throw EncodeError("the source " + path_ + " is not a regular file");
    if (info.st_size == 0) throw EncodeError("the source " + path_ + " is empty");
    if (DeclaresMoreThanItHolds(path_, info.st_size))
        throw EncodeError("the source " + path_ +
                          " is truncated: its container promises more than the file holds");
    open();
}

void SourceFile::open() {
    format_.reset();
    AVFormatContext* raw = avformat_alloc_context();
    if (!raw) throw std::bad_alloc();
    raw->interrupt_callback = {&AbortRequested, const_cast<std::atomic<bool>*>(&abort_)};
    AVDictionary* settings = nullptr;
    av_dict_set(&settings, "format_whitelist", SourceFormats, 0);
    av_dict_set(&settings, "protocol_whitelist", "file", 0);
    // The "file:" prefix keeps a name such as "concat:x" or "http:y" a file name.
    const int opened = avformat_open_input(&raw, ("file:" + path_).c_str(), nullptr, &settings);
    av_dict_free(&settings);
    if (opened < 0) {
        if (opened == AVERROR_INVALIDDATA)
            throw EncodeError("the source " + path_ + " is not a media file this encoder can read");
        Check(opened, "cannot read the source " + path_);
    }
    format_.reset(raw);
    Check(avformat_find_stream_info(raw, nullptr), "cannot read the streams of " + path_);
    for (unsigned i = 0; i < raw->nb_streams; ++i) raw->streams[i]->discard = AVDISCARD_ALL;
    videoIndex_ = av_find_best_stream(raw, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (videoIndex_ >= 0 && (raw->streams[videoIndex_]->disposition & AV_DISPOSITION_ATTACHED_PIC))
        videoIndex_ = -1;
    audioIndex_ = av_find_best_stream(raw, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (videoIndex_ < 0) videoIndex_ = -1;
    if (audioIndex_ < 0) audioIndex_ = -1;
    if (videoIndex_ < 0 && audioIndex_ < 0)
        throw EncodeError("the source " + path_ + " holds no audio or video this encoder can decode");
    for (int index : {videoIndex_, audioIndex_})
        if (index >= 0) raw->streams[index]->discard = AVDISCARD_DEFAULT;
    originUs_ = raw->start_time == AV_NOPTS_VALUE ? 0 : raw->start_time;
}

int64_t SourceFile::statedDurationUs() const {
    if (format_->duration == AV_NOPTS_VALUE || format_->duration <= 0) return -1;
    if (format_->duration_estimation_method == AVFMT_DURATION_FROM_BITRATE) return -1;
    return format_->duration;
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
        if (av_rescale_q(ts, tb, Microseconds) - originUs_ > startUs) return false;
        return av_seek_frame(f, -1, originUs_ + targetUs, AVSEEK_FLAG_BACKWARD) >= 0;
    }
    return false;
}

void SourceFile::seekBefore(int64_t startUs) {
    if (startUs <= 0) return;
    for (int64_t margin : std::array<int64_t, 4>{0, 1000000, 5000000, 30000000}) {
        if (margin > startUs) break;
        if (trySeek(startUs - margin, startUs)) return;
    }
    // Read it all from the start instead.
    open();
}

}  // namespace enc
