// The stateless text, number and clock rules.
#include "Common/TextRules.h"

#include <QLocale>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "Common/PlatformErrors.h"

namespace {

// The floating-point conversion: "." is the separator whatever the user's
// locale says, because every text handed in (encoder output, clock texts) is
// written that way. A text it cannot read, or a value too large for a double,
// is rejected with the conversion's error; values too small become zero.
double ConvertFloat(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    const char* first = bytes.constData();
    const char* last = first + bytes.size();
    const bool negative = first != last && *first == '-';
    if (first != last && (*first == '+' || *first == '-')) ++first;

    double value = 0.0;
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::fixed);
    const bool whole = first != last && end == last && *first != '-';
    if (whole && error == std::errc()) return negative ? -value : value;
    if (whole && error == std::errc::result_out_of_range) {
        // Out of range with nothing but zeros before the point is an underflow.
        const char* point = std::find(first, last, '.');
        if (std::all_of(first, point, [](char c) { return c == '0'; })) return negative ? -0.0 : 0.0;
    }
    throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
}

}  // namespace

namespace Text {

QStringList SplitText(const QString& text, QChar delimiter) {
    QStringList items;
    qsizetype start = 0;
    for (qsizetype at = text.indexOf(delimiter); at >= 0; at = text.indexOf(delimiter, start)) {
        items.append(text.mid(start, at - start));
        start = at + 1;
    }
    // A trailing delimiter adds no empty item.
    if (start < text.size()) items.append(text.mid(start));
    return items;
}

double ParseNumber(const QString& text) {
    // Keep the digits, the first ".", the first "+" and the first "-",
    // wherever they stand; drop everything else.
    QString kept;
    bool point = true, plus = true, minus = true;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= '0' && u <= '9') || (u == '.' && point) || (u == '+' && plus) || (u == '-' && minus))
            kept.append(c);
        if (u == '.') point = false;
        if (u == '+') plus = false;
        if (u == '-') minus = false;
    }
    if (kept.isEmpty() || kept == QLatin1String("+") || kept == QLatin1String("-")) return 0.0;
    if (kept.size() < 2) return ConvertFloat(kept);

    // A sign counts only in front; further on it is simply removed.
    QString number(kept.front());
    for (qsizetype i = 1; i < kept.size(); ++i)
        if (kept[i] != u'+' && kept[i] != u'-') number.append(kept[i]);
    return ConvertFloat(number);
}

QString FormatFileSize(int64_t size) {
    static const char* const units[] = {" B", " KB", " MB", " GB"};
    constexpr int64_t gigabyte = int64_t(1) << 30;
    if (size < 0) size = 0;

    long double value = size;
    int unit = 0;
    if (size < gigabyte) {
        while (unit < 3 && value >= 1024) {
            value /= 1024;
            ++unit;
        }
    } else {
        value = value / 1024 / 1024 / 1024;
        unit = 3;
    }
    // Two decimals, cut rather than rounded, so a size never reads larger than it is.
    value = std::trunc(value * 100) / 100;

    QString number = QString::number(static_cast<double>(value), 'g', 15);
    number.replace(u'.', QLocale().decimalPoint());
    return number + QLatin1String(units[unit]);
}

QString FormatClock(int64_t seconds) {
    // Counted in whole seconds rather than milliseconds, which gives the same
    // text without overflowing for durations beyond 2^63 milliseconds.
    if (seconds < 0) seconds = 0;
    QString clock;
    clock += seconds < 3600 ? QStringLiteral("00:") : PadNumber(seconds / 3600, 1, 2) + u':';
    seconds %= 3600;
    clock += seconds < 60 ? QStringLiteral("00:") : PadNumber(seconds, 60, 2) + u':';
    seconds %= 60;
    clock += seconds < 1 ? QStringLiteral("00") : PadNumber(seconds, 1, 2);
    return clock;
}

QString PadNumber(int64_t value, int64_t divisor, int64_t width) {
    if (divisor == 0) throw EPlatformError(QStringLiteral("Division by zero"));
    if (divisor == -1 && value == std::numeric_limits<int64_t>::min())
        throw EPlatformError(QStringLiteral("Integer overflow"));
    QString digits = QString::number(value / divisor);
    if (width <= digits.size()) return digits;
    return QString(width - digits.size(), u'0') + digits;
}

QString TextAfterLast(const QString& text, const QString& delimiter) {
    // Each round drops everything up to and including the first character of
    // the delimiter's first occurrence; with a one-character delimiter that
    // leaves the part after the last one.
    if (delimiter.isEmpty()) return text;
    qsizetype start = 0;
    for (qsizetype at = text.indexOf(delimiter); at >= 0; at = text.indexOf(delimiter, start)) start = at + 1;
    return text.mid(start);
}

int32_t StrictInteger(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' ')) ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
        negative = text.at(i++) == QLatin1Char('-');
    int64_t value = 0;
    const qsizetype firstDigit = i;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) break;
        value = value * 10 + (c.unicode() - '0');
        if (value > int64_t(std::numeric_limits<int32_t>::max()) + 1) break;
    }
    const int64_t signedValue = negative ? -value : value;
    if (i == firstDigit || i != text.size() || signedValue > std::numeric_limits<int32_t>::max() ||
        signedValue < std::numeric_limits<int32_t>::min())
        throw EConvertError(QString("'%1' is not a valid integer value").arg(text));
    return static_cast<int32_t>(signedValue);
}

std::optional<int64_t> SplitClockSeconds(const QString& clock) {
    const QStringList parts = SplitText(clock, u':');
    if (parts.size() != 3) return std::nullopt;
    return int64_t(StrictInteger(parts[0])) * 3600 + int64_t(StrictInteger(parts[1])) * 60 +
           StrictInteger(parts[2]);
}

int64_t CutSeconds(const QString& startTime, const QString& endTime) {
    return SplitClockSeconds(endTime).value_or(0) - SplitClockSeconds(startTime).value_or(0);
}

int64_t LenientClockSeconds(const QString& clock) {
    const QStringList pieces = SplitText(clock, QLatin1Char(':'));
    static constexpr int64_t weights[] = {3600, 60, 1};
    int64_t seconds = 0;
    for (int i = 0; i < 3 && i < pieces.size(); ++i)
        seconds += static_cast<int64_t>(ParseNumber(pieces[i])) * weights[i];
    return seconds;
}

}  // namespace Text
