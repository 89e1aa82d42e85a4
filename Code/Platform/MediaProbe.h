#pragma once
// Media facts read with libavformat: the duration of a file for the source
// list, and whether every audio and video stream of a file can be decoded,
// which the preview requires before it plays a file.
#include <QString>
#include <cstdint>

#include "AvOwners.h"

// What the source list shows of a file.
struct MediaSummary {
    // Whole seconds, truncated toward zero; 0 when the file cannot be opened
    // or holds no readable timing. Containers that carry no duration of their
    // own are read to the end and timed by their last packet.
    int32_t seconds = 0;
    // "HLG", "PQ" or "Dolby Vision" when the picture is HDR; empty otherwise.
    QString hdr;
};

class MediaProbe {
public:
    MediaSummary Summary(const QString& path);
    int32_t DurationSeconds(const QString& path) { return Summary(path).seconds; }

private:
    // Kept for the whole object so a long add allocates it once.
    av::Packet packet_{av_packet_alloc()};
};

// True when the file opens and a working decoder exists for each of its
// audio and video streams. A file with no audio or video stream is false.
bool HasDecoderForEveryStream(const QString& path);
