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

// The mean brightness (0 to 255) of the first picture of `path`, shrunk to a
// single grey pixel by the FFmpeg program; -1 when it cannot be decoded.
int FirstPictureBrightness(const QString& path);
