// Following the selected row: the preview stops for another file and the
// timeline shows the row's trim.
#include "Common/SourceGrid.h"
#include "Common/TextRules.h"
#include "Common/UnitCommonLib.h"
#include "Common/UnitCustomProc.h"
#include "Sources/PreviewPanel.h"
#include "Sources/SourceListPanel.h"

#include <QTreeWidgetItem>

namespace {

// Whole seconds of a clock text: its first three ":" pieces read leniently
// as hours, minutes and seconds; a missing piece counts as 0.
int64_t LenientClockSeconds(const QString& clock) {
    const QStringList pieces = Text::SplitText(clock, QLatin1Char(':'));
    static constexpr int64_t weights[] = {3600, 60, 1};
    int64_t seconds = 0;
    for (int i = 0; i < 3 && i < pieces.size(); ++i)
        seconds += static_cast<int64_t>(Text::ParseNumber(pieces[i])) * weights[i];
    return seconds;
}

}  // namespace

void TCustomProc::SelectSourceRow() {
    Preview->KeepTimelineWidth();
    for (const QTreeWidgetItem* row : SourceList->SelectedRows()) {
        // The file playing in the preview keeps playing and keeps the timeline.
        if (row->text(SourceGrid::dxtrlSourceFileName) == CommonLib->LoadedFile) continue;
        StopSource();
        PlaceHandles(LenientClockSeconds(row->text(SourceGrid::dxtrlSourceFileStartTime)),
                     LenientClockSeconds(row->text(SourceGrid::dxtrlSourceFileEndTime)),
                     LenientClockSeconds(row->text(SourceGrid::dxtrlSourceFileDuration)));
    }
}
