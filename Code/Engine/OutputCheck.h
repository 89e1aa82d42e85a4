#pragma once
// Whether an encoder that reported success really left a usable output file.
#include <QString>

// Why the output cannot count as a converted file: missing, empty, unreadable
// by libavformat, or shorter than the asked length (whole seconds, empty when
// the whole source was asked for) by more than half a second. Empty when the
// output is fine.
QString OutputFault(const QString& outputPath, const QString& askedSeconds);
