// Following the selected row: the preview stops for another file and the
// timeline shows the row's trim.
#include "Common/SourceGrid.h"
#include "Common/TextRules.h"
#include "Common/UnitCommonLib.h"
#include "Common/UnitCustomProc.h"
#include "Sources/PreviewPanel.h"
#include "Sources/SourceListPanel.h"

#include <QTreeWidgetItem>

void TCustomProc::SelectSourceRow() {
    Preview->KeepTimelineWidth();
    for (const QTreeWidgetItem* row : SourceList->SelectedRows()) {
        // The file playing in the preview keeps playing and keeps the timeline.
        if (row->text(SourceGrid::dxtrlSourceFileName) == CommonLib->LoadedFile) continue;
        StopSource();
        PlaceHandles(Text::LenientClockSeconds(row->text(SourceGrid::dxtrlSourceFileStartTime)),
                     Text::LenientClockSeconds(row->text(SourceGrid::dxtrlSourceFileEndTime)),
                     Text::LenientClockSeconds(row->text(SourceGrid::dxtrlSourceFileDuration)));
    }
}
