#pragma once
// Reading a source row's trim times, widget-free: which rows belong to a path
// and how many seconds a trim clock text stands for.
#include <QString>
#include <cstdint>
#include <optional>

// Rows are found by path in any letter case; only a to z are folded, every
// other character must match exactly.
bool SamePathIgnoringCase(const QString& a, const QString& b);

// The seconds of a clock text that splits at ":" into exactly three parts
// (hours, minutes, seconds); nothing for any other number of parts. A part
// that is not a whole decimal number raises the integer conversion error.
std::optional<int64_t> SplitClockSeconds(const QString& clock);
