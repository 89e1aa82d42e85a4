#pragma once
// Whether an encoder that reported success really left a usable output file.
#include <QString>

// Why the output cannot count as a converted file: missing, empty, unreadable
// by libavformat, or shorter than the asked length (whole seconds, empty when
// the whole source was asked for) by more than half a second. Empty when the
// output is fine.
QString OutputFault(const QString& outputPath, const QString& askedSeconds);

// The length a trimmed file can have: the asked whole seconds, capped at what
// the source holds after the start (a cut dragged past the source's end asks
// for more than there is). The asked text as it stands when the source's
// length or the start cannot be read.
QString AvailableSeconds(const QString& askedSeconds, const QString& startClock, const QString& sourcePath);
