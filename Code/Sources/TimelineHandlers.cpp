// The trim timeline's operations of TCustomProc: placing the handles for a
// row, and the Cut Time a row's trim cells stand for.
#include "Common/ConversionChoices.h"
#include "Common/TextRules.h"
#include "Common/UnitCustomProc.h"
#include "Sources/PreviewPanel.h"
#include "Sources/SourceListPanel.h"

void TCustomProc::PlaceHandles(int64_t start, int64_t end, int64_t duration) {
    if (duration < 1) return;  // every listed file lasts a second or more
    TimelineDuration = static_cast<int32_t>(duration);
    TimelineReady = false;
    Preview->PlaceHandles(start, end, duration);
    TimelineReady = true;
}

int64_t TCustomProc::CutSeconds(const QString& path) const {
    int64_t cut = 0;
    for (const TSourceTrim& row : SourceList->SourceTrims()) {
        if (!Text::SamePathIgnoringCase(row.Path, path)) continue;
        cut = Text::SplitClockSeconds(row.EndTime).value_or(0) -
              Text::SplitClockSeconds(row.StartTime).value_or(0);
    }
    return cut;
}
