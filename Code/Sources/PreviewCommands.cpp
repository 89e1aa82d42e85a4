// The preview player's operations of TCustomProc: play, pause, stop and
// loading a file, each done by the preview panel, and the absolute seek.
#include "Common/UnitCommonLib.h"
#include "Common/UnitCustomProc.h"
#include "Platform/PreviewPlayer.h"
#include "Sources/PreviewPanel.h"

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
    Preview->LoadAndPlay(path);
}
