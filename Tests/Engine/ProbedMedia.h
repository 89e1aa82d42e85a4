#pragma once
// What a media file holds, as the FFmpeg probe program reads it: a judge of
// the job loop's outputs that shares no code with the output check it tests.
#include <QString>

struct ProbedMedia {
    bool readable = false;
    double seconds = -1;  // the container's length; -1 when it states none
    bool video = false;
    bool audio = false;
};

ProbedMedia ProbeWithFfprobe(const QString& path);
