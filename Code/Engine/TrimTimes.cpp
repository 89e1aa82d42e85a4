/*
 * Compares row paths without regard to ASCII letter case, and turns an hours:minutes:seconds clock
 * text into a count of seconds.
 */
#include "Engine/TrimTimes.h"

#include "Common/UnitCommonLib.h"
#include "Sources/TimelineMath.h"

namespace {

// Only a to z are raised, so "é" stays as it is and "photo.MP4" matches "PHOTO.mp4".
QString AsciiUpper(const QString& text) {
    QString upper = text;
    for (QChar& c : upper)
        if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - u'a' + u'A');
    return upper;
}

}  // namespace

bool SamePathIgnoringCase(const QString& a, const QString& b) {
    return AsciiUpper(a) == AsciiUpper(b);
}

std::optional<int64_t> SplitClockSeconds(const QString& clock) {
    const QStringList parts = CommonLib->SplitText(clock, u':');
    if (parts.size() != 3) return std::nullopt;
    // Each part is widened to 64 bits before it is multiplied, so a large hour count cannot
    // overflow; "01:02:03" gives 1*3600 + 2*60 + 3 = 3723.
    return int64_t(Timeline::StrictInteger(parts[0])) * 3600 +
           int64_t(Timeline::StrictInteger(parts[1])) * 60 + Timeline::StrictInteger(parts[2]);
}
