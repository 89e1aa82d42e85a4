// The preview player's operations of TCustomProc: play, pause, stop and
// loading a file, each done by the preview panel, and the absolute seek.
#include "Common/SourceGrid.h"
#include "Common/TextRules.h"
#include "Common/UnitCommonLib.h"
#include "Common/UnitCustomProc.h"
#include "Platform/PreviewPlayer.h"
#include "Sources/PreviewPanel.h"
#include "Sources/SourceListPanel.h"

#include <QTreeWidgetItem>

void TCommonLib::SeekPreview(PreviewPlayer* graph, int64_t milliseconds) const {
    // Nothing loaded means nothing to seek in.
    if (!graph->HasFile()) return;
    graph->SetPositionMs(milliseconds);
}

void TCustomProc::PlaySource() {
    Preview->RunOrPause(true);
}

void TCustomProc::PauseSource() {
    Preview->RunOrPause(false);
}

void TCustomProc::StopSource() {
    Preview->StopPlayback();
}

void TCustomProc::LoadAndPlaySource(const QString& path) {
    // The preview shows the cut: it starts at the Start Time of the selected
    // row, however that time was set (handle, nudge or typing).
    int64_t start = 0;
    for (const QTreeWidgetItem* row : SourceList->SelectedRows())
        if (row->text(SourceGrid::dxtrlSourceFileName) == path)
            start = Text::LenientClockSeconds(row->text(SourceGrid::dxtrlSourceFileStartTime));
    Preview->LoadAndPlay(path, start);
}
