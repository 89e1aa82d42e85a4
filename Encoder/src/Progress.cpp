/*
 * Builds one status line from a snapshot of the figures, returned whole so that it can be written
 * at once. The frame and quantiser fields lead only for video.
 */
#include "Progress.h"

#include <cstdio>

namespace enc {

std::string StatusLine(const StatusFigures& f, bool final) {
    const double kbits = f.seconds > 0 ? static_cast<double>(f.bytes) * 8 / 1000 / f.seconds : 0.0;
    char line[256];
    int length = 0;
    if (f.hasVideo)
        length = std::snprintf(line, sizeof line, "frame= %lld q= %.1f ", static_cast<long long>(f.frames),
                               f.quality);
    // Size rounds up to whole KiB: 1025 bytes show as 2kB.
    length +=
        std::snprintf(line + length, sizeof line - static_cast<size_t>(length),
                      "%s= %lldkB time= %.2f bitrate= %.1fkbits/s%s", final ? "Lsize" : "size",
                      static_cast<long long>((f.bytes + 1023) / 1024), f.seconds, kbits, final ? "\n" : "\r");
    return std::string(line, static_cast<size_t>(length));
}

}  // namespace enc
