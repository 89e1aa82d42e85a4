/*
 * Widget-free arithmetic behind the trim bar: side-image pixels to seconds and back, nudge sizes
 * for clicks beside a handle, and checks and corrections of typed hh:nn:ss times. Handles are
 * placed through PlacedSideWidths, and their seconds are read back through the percent functions,
 * which round differently.
 */
#include "Sources/TimelineMath.h"

#include <QCoreApplication>

#include "Common/PlatformErrors.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Timeline {

int64_t RoundHalfEven(double value) {
    const double floor = std::floor(value);
    const double fraction = value - floor;
    // Example: 2.5 has a fraction of exactly 0.5 and goes to the even 2, 3.5 goes to 4, and 2.4
    // and 2.6 go to 2 and 3.
    if (fraction < 0.5) return static_cast<int64_t>(floor);
    if (fraction > 0.5) return static_cast<int64_t>(floor) + 1;
    const auto lower = static_cast<int64_t>(floor);
    return lower % 2 == 0 ? lower : lower + 1;
}

TSideWidths PlacedSideWidths(int64_t start, int64_t end, int64_t duration, TSideWidths current) {
    const double length = TrackLength;
    const double seconds = static_cast<double>(duration);
    // With TrackLength 220, a start of 30 in a duration of 120 gives 55 pixels plus 1, so left
    // becomes 56; an end of 120 gives right = 220 - 220 + 1 = 1.
    const int64_t left = RoundHalfEven(static_cast<double>(start) / seconds * length) + 1;
    const int64_t right = TrackLength - RoundHalfEven(static_cast<double>(end) / seconds * length) + 1;
    TSideWidths placed = current;
    if (std::llabs(left - current.left) > 1) placed.left = static_cast<int>(left);
    if (std::llabs(right - current.right) > 2) placed.right = static_cast<int>(right);
    return placed;
}

// The constants 22 and 121 stretch the track so that the whole range of a
// handle maps onto 0 to 100 % with a few pixels of slack at each end.
int StartPercent(int startHandleLeft) {
    // Integer division truncates toward zero: a left edge of 1 gives (1 + 19 - 22) * 121 / 260 =
    // 0, and the farthest edge, 220, gives 26257 / 260 = 100.
    return ((startHandleLeft + HandleWidth - 22) * 121) / PanelWidth;
}

int EndPercent(int endHandleLeft) {
    return ((endHandleLeft + HandleWidth - HandleWidth - 22) * 121) / PanelWidth;
}

int64_t PercentOfDuration(int percent, int64_t duration) {
    // The product is int64_t and the division truncates, so 50 % of 125 seconds is 62.
    return percent * duration / 100;
}

int NudgeStep(Qt::MouseButton pressed, Qt::MouseButtons held, Qt::KeyboardModifiers keys, bool doubleClick) {
    if (pressed != Qt::LeftButton) return 0;
    // Or-ing in the left button and comparing rejects any other button still held.
    const bool leftOnly = (held | Qt::LeftButton) == Qt::LeftButton && !doubleClick;
    const Qt::KeyboardModifiers modifiers =
        keys & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (leftOnly && modifiers == Qt::ControlModifier) return 1;
    if (leftOnly && modifiers == Qt::ShiftModifier) return 10;
    return 5;
}

bool CanNudge(int clickedSideWidth, int step, TSideWidths sides) {
    return clickedSideWidth > step && sides.left + sides.right + 45 <= PanelWidth;
}

int64_t FixedClockSeconds(const QString& text) {
    return int64_t(StrictInteger(text.mid(0, 2))) * 3600 + int64_t(StrictInteger(text.mid(3, 2))) * 60 +
           StrictInteger(text.mid(6, 2));
}

TTrimCorrection CorrectTypedTimes(const TTrimCells& typed) {
    const QString startText = typed.start.isEmpty() ? QStringLiteral("00:00:00") : typed.start;
    const QString endText = typed.end.isEmpty() ? typed.duration : typed.end;
    const int64_t d = FixedClockSeconds(typed.duration);
    const int64_t s = FixedClockSeconds(startText);
    const int64_t e = FixedClockSeconds(endText);

    TTrimCorrection result{startText, endText, 0, 0};
    // Each test reads the uncorrected s and e. Example: duration 00:02:00, start 00:03:00, end
    // empty: start becomes 00:02:00, end is first 00:03:00 and then 00:02:00, seek is 120, and cut
    // is 0.
    if (s >= d) result.start = typed.duration.left(8);
    if (s >= e) result.end = startText.left(8);
    result.seekSeconds = FixedClockSeconds(result.start);
    if (e >= d) result.end = typed.duration;
    result.cutSeconds = std::max<int64_t>(std::min(e, d) - s, 0);
    return result;
}

QString EndMarkerClock(int64_t end, int64_t duration) {
    return end < duration ? Text::FormatClock(end) : QString();
}

QString TypedTimeRefusal(bool start, const QString& typed, const QString& other) {
    if (typed.isEmpty() || other.isEmpty()) return {};
    const int64_t seconds = Text::LenientClockSeconds(typed);
    const int64_t otherSeconds = Text::LenientClockSeconds(other);
    // Equal times are refused too, on either side.
    if (start && seconds >= otherSeconds)
        return QCoreApplication::translate("TimelineMath", "The Start Time must be before the End Time (%1).")
            .arg(other);
    if (!start && seconds <= otherSeconds)
        return QCoreApplication::translate("TimelineMath", "The End Time must be after the Start Time (%1).")
            .arg(other);
    return {};
}

}  // namespace Timeline
