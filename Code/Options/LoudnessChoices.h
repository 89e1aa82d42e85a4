#pragma once
// "Even loudness": the targets offered, and the LUFS a chosen text stands
// for. The text itself is what the user settings and the custom profiles
// store.
#include <QString>
#include <QStringList>

#include <optional>

// The item that changes nothing; also what a missing setting or profile key means.
inline const QString LoudnessOff = QStringLiteral("Off");

// "Off" and the targets offered.
QStringList LoudnessItems();

// The LUFS of an item ("-16 LUFS" and its longer captions); none for "Off"
// and any text that is no item.
std::optional<int> LoudnessLufs(const QString& text);
