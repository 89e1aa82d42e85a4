#pragma once
// What the source list reads of a file before it becomes a row.
#include <QString>
#include <cstdint>

#include "Platform/MediaProbe.h"

// The file's duration in whole seconds (0 when it cannot be read) and
// whether its picture is HDR. It belongs to the list rather than to the
// program-wide object: the probe it reads with is the list's, made once for a
// whole drop.
MediaSummary ProbeSource(const QString& path, MediaProbe& probe);

// The size cell's text: the size, and "HDR (HLG)" for a picture the
// conversion will bring to SDR.
QString SizeCellText(const QString& size, const QString& hdr);
