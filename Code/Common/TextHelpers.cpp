// TCommonLib's text, number and clock helpers: each forwards to the free rule.
#include "Common/TextRules.h"
#include "Common/UnitCommonLib.h"

// Splits at each delimiter: "a;b;" gives "a" and "b", while ";a" keeps an empty first item.
QStringList TCommonLib::SplitText(const QString& text, QChar delimiter) const {
    return Text::SplitText(text, delimiter);
}

double TCommonLib::ParseNumber(const QString& text) const {
    return Text::ParseNumber(text);
}

// 1536 gives "1.5 KB", written with the locale's decimal point.
QString TCommonLib::FormatFileSize(int64_t size) const {
    return Text::FormatFileSize(size);
}

// 3725 gives "01:02:05"; a negative count gives "00:00:00".
QString TCommonLib::FormatClock(int64_t seconds) const {
    return Text::FormatClock(seconds);
}

// (7, 1, 3) gives "007"; a zero divisor raises EPlatformError.
QString TCommonLib::PadNumber(int64_t value, int64_t divisor, int64_t width) const {
    return Text::PadNumber(value, divisor, width);
}
