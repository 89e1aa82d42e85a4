#pragma once
// What the source list reads of a file before it becomes a row.
#include <QString>
#include <cstdint>

class MediaProbe;

// The file's duration in whole seconds, 0 when it cannot be read. It belongs
// to the list rather than to the program-wide object: the probe it reads with
// is the list's, made once for a whole drop.
int32_t ProbeDuration(const QString& path, MediaProbe& probe);
