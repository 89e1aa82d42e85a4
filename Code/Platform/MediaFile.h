#pragma once
// A media file opened with libavformat and owned from the moment it opens, so
// that every path closes it.
#include <QString>

#include "AvOwners.h"

using av::FormatInput;

// Opens the file and reads its stream information; empty on any failure.
// The path is always taken as a file name, also one like "rtp:clip.mp4" or
// "pipe:1".
FormatInput OpenMediaFile(const QString& path);
