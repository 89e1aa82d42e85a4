#pragma once
// The text, number and clock rules that need no state: free functions, so a
// test of a rule needs no program object.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace Text {

// The pieces between the delimiters; a trailing delimiter adds no empty piece.
QStringList SplitText(const QString& text, QChar delimiter);
// Reads a number out of any text: the digits, the first ".", and a sign in
// front are kept, everything else dropped; 0 for a text without digits.
// Raises EConvertError for what is still no number.
double ParseNumber(const QString& text);
// "1,5 KB": two decimals cut, not rounded, in B, KB, MB or GB.
QString FormatFileSize(int64_t size);
// "hh:mm:ss" for whole seconds; negative counts as 0.
QString FormatClock(int64_t seconds);
// value / divisor in decimal, padded with zeros to `width`.
QString PadNumber(int64_t value, int64_t divisor, int64_t width);
// What follows the last occurrence of a one-character delimiter.
QString TextAfterLast(const QString& text, const QString& delimiter);

// The platform's strict integer conversion: optional leading blanks, an
// optional sign, decimal digits, nothing else. Raises EConvertError
// "'<text>' is not a valid integer value" otherwise.
int32_t StrictInteger(const QString& text);

// The seconds of a clock text that splits at ":" into exactly three parts
// (hours, minutes, seconds); nothing for any other number of parts. A part
// that is not a whole decimal number raises the integer conversion error.
std::optional<int64_t> SplitClockSeconds(const QString& clock);

// A row's Cut Time: the seconds from its Start Time to its End Time, each
// read by SplitClockSeconds, where a time that does not split into three
// parts counts as 0 (the fallback of an emptied or half-typed cell).
int64_t CutSeconds(const QString& startTime, const QString& endTime);

// Whole seconds of a clock text read leniently: its first three ":" pieces
// as hours, minutes and seconds by ParseNumber; a missing piece counts as 0.
int64_t LenientClockSeconds(const QString& clock);

}  // namespace Text
