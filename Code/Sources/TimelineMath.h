#pragma once
// The arithmetic of the trim timeline under the preview: where the two handles
// go for a row's times, what time a handle position stands for, how far a
// click beside a handle nudges it, and how typed trim times are corrected.
// Widget-free so that every rule can be checked without windows.
#include <QString>
#include <Qt>
#include <cstdint>

#include "Common/TextRules.h"

namespace Timeline {

// Geometry of the bar, in pixels.
constexpr int PanelWidth = 260;   // pnlTimeline
constexpr int PanelHeight = 19;   // pnlTimeline, and both handles are square
constexpr int HandleWidth = 19;   // hdlStart and hdlEnd
constexpr int MinimumSide = 1;    // no image next to a handle gets narrower by dragging
constexpr int EmptyListSide = 2;  // both side images once the list is empty
// Pixels the kept part can span between the two handles.
constexpr int TrackLength = PanelWidth - 2 * HandleWidth - 2;

struct TSideWidths {
    int left = MinimumSide;   // imgBeforeStart: the part before the trim start
    int right = MinimumSide;  // imgAfterEnd: the part after the trim end
};

// Left edges of the handles for the given side image widths.
constexpr int StartHandleLeft(int leftWidth) {
    return leftWidth;
}
constexpr int EndHandleLeft(int rightWidth) {
    return PanelWidth - HandleWidth - rightWidth;
}

// Rounds to the nearest integer, an exact half to the even neighbour.
int64_t RoundHalfEven(double value);

// Side widths that show start and end of a row lasting duration seconds
// (duration >= 1). A new width replaces the current one only when it moved
// far enough: by 2 pixels or more on the left, 3 or more on the right, so a
// row whose end equals its duration leaves a 2-pixel right image alone.
TSideWidths PlacedSideWidths(int64_t start, int64_t end, int64_t duration, TSideWidths current);

// Percentage of the duration a handle stands for, from the handle's left
// edge. The start runs 0 to 100; the end reaches 101 with its image at 1
// pixel, the end handle dragged to the far right.
int StartPercent(int startHandleLeft);
int EndPercent(int endHandleLeft);
int64_t PercentOfDuration(int percent, int64_t duration);

// Pixels a click on a side image nudges the neighbouring handle: 0 unless
// the left button was pressed; 1 with Ctrl alone, 10 with Shift alone, 5 for
// any other set of keys and buttons held, a double click included.
int NudgeStep(Qt::MouseButton pressed, Qt::MouseButtons held, Qt::KeyboardModifiers keys, bool doubleClick);

// A nudge happens only when the clicked image is wider than the step and
// the two side images leave room for both handles and a bit of track.
bool CanNudge(int clickedSideWidth, int step, TSideWidths sides);

// The strict integer conversion, shared with every other reader of numbers.
using Text::StrictInteger;

// Seconds of an hh:nn:ss text read at fixed character positions (1-2, 4-5
// and 7-8), each pair by the strict conversion, as the time editor writes it.
int64_t FixedClockSeconds(const QString& text);

// The clock text at which the preview of a row pauses and rewinds: the row's
// End Time, or none when the row ends where its file does (or past it), since
// the end of the file stops the preview anyway.
QString EndMarkerClock(int64_t end, int64_t duration);

// Why a typed Start or End Time is refused: a start at or after the row's End
// Time, or an end at or before its Start Time, would leave nothing to convert.
// Empty when it may stand; an emptied cell always may, as it takes its default.
QString TypedTimeRefusal(bool start, const QString& typed, const QString& other);

// What committing a cell edit writes into a row's trim cells. Every test
// uses the times as read before any of them was corrected.
struct TTrimCells {
    QString duration;
    QString start;
    QString end;
};
struct TTrimCorrection {
    QString start;        // new Start Time text
    QString end;          // new End Time text
    int64_t cutSeconds;   // the Cut Time, never negative
    int64_t seekSeconds;  // where the preview goes: the corrected start
};
TTrimCorrection CorrectTypedTimes(const TTrimCells& typed);

}  // namespace Timeline
