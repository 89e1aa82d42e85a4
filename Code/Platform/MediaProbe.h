#pragma once
// Media facts read with libavformat: the duration of a file for the source
// list, and whether every audio and video stream of a file can be decoded,
// which the preview requires before it plays a file.
#include <QString>
#include <cstdint>

#include "AvOwners.h"

class MediaProbe {
public:
    // Whole seconds, truncated toward zero; 0 when the file cannot be opened
    // or holds no readable timing. Containers that carry no duration of their
    // own are read to the end and timed by their last packet.
    int32_t DurationSeconds(const QString& path);

private:
    // Kept for the whole object so a long add allocates it once.
    av::Packet packet_{av_packet_alloc()};
};

// True when the file opens and a working decoder exists for each of its
// audio and video streams. A file with no audio or video stream is false.
bool HasDecoderForEveryStream(const QString& path);
