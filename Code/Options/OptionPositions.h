#pragma once
// The six option combos an OptionTuple drives, in its field order: video
// size, frame rate, video bitrate, audio bitrate, channels, sample rate.
// Aspect ratio and volume are never part of a tuple.
#include <QString>
#include <QStringList>

inline constexpr int OptionTupleFieldCount = 6;
inline constexpr QChar OptionTupleSeparator = u'|';

// The first position of the main window's quality combo that names a custom
// profile: the quality levels come first.
int FirstProfilePosition();
