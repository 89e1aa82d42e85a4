#pragma once
// "Fit each file in": the sizes offered, and the megabytes a chosen or typed
// text stands for. The text itself is what the user settings and the custom
// profiles store.
#include <QString>
#include <QStringList>

#include <optional>

// The item that fits nothing; also what a missing setting or profile key means.
inline const QString FitSizeOff = QStringLiteral("Off");

// "Off" and the sizes offered, in megabytes of 1,000,000 bytes.
QStringList FitSizeItems();

// The megabytes of "8 MB", "8", "7.5 MB" or "7,5"; none for "Off", an empty
// text and anything else, so a text that is no size converts without a fit.
std::optional<double> FitMegabytes(const QString& text);

// The pattern of what may be typed into the choice (a size, "Off", or the
// beginning of either).
QString FitSizePattern();
