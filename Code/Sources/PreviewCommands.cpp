// The preview player's commands: play, pause, stop, loading a file, seeking,
// and the once-a-second clock with its end checks.
#include "Common/PlatformErrors.h"
#include "Common/UnitCommonLib.h"
#include "Common/UnitCustomProc.h"
#include "Common/UtilityObjects.h"
#include "Platform/PreviewPlayer.h"
#include "Shell/UnitConvert.h"
#include "Sources/PreviewArea.h"
#include "Sources/SourceRows.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QThread>
#include <QTreeWidget>

namespace {

QString ClockText(int64_t seconds) {
    const auto h = static_cast<int>(seconds / 3600);
    const auto m = static_cast<int>((seconds % 3600) / 60);
    const auto s = static_cast<int>((seconds % 3600) % 60);
    return QString::asprintf("%2.2d:%2.2d:%2.2d", h, m, s);
}

}  // namespace

void TCommonLib::SeekPreview(PreviewPlayer* graph, int64_t milliseconds) const {
    // Nothing loaded means nothing to seek in.
    if (!graph->HasFile()) return;
    graph->SetPositionMs(milliseconds);
}

namespace {

// Runs or pauses the preview; the logo covers the video only when the
// player refused.
void DriveGraph(void (PreviewPlayer::*action)(), bool playing) {
    PreviewPlayer* graph = FrmMainForm->FilterGraph;
    if (!graph->Active()) return;
    try {
        (graph->*action)();
        CustomProc->IsPlaying = playing;
        FrmMainForm->panLogo->hide();
    } catch (const EPlatformError&) {
        FrmMainForm->panLogo->show();
    }
}

}  // namespace

void TCustomProc::PlaySource() {
    DriveGraph(&PreviewPlayer::Run, true);
}

void TCustomProc::PauseSource() {
    DriveGraph(&PreviewPlayer::Pause, false);
}

void TCustomProc::StopSource() {
    TFrmMainForm* form = FrmMainForm;
    PreviewPlayer* graph = form->FilterGraph;
    if (!graph->Active()) return;
    try {
        graph->Stop();
        graph->SetActive(false);
        graph->Clear();
        CommonLib->LoadedFile.clear();
        form->pnlCurTime->setText(ClockText(0));
        IsPlaying = false;
        form->panLogo->show();
        form->dstrckbrMainform->setValue(0);
        form->pbPlayState->setValue(0);
    } catch (const EPlatformError&) {
        form->panLogo->show();
        form->pbPlayState->setValue(0);
    }
}

void TCustomProc::LoadAndPlaySource(const QString& path) {
    TFrmMainForm* form = FrmMainForm;
    PreviewPlayer* graph = form->FilterGraph;
    try {
        graph->SetActive(false);
        graph->Clear();
        graph->SetActive(true);
        if (graph->RenderFile(path) != 0) {
            graph->Clear();
            CommonLib->LoadedFile.clear();
            AppFunc->WriteLog("Playing Video error.");
            return;
        }
        CommonLib->LoadedFile = path;
        try {
            PauseSource();
            PlaySource();
            QThread::msleep(10);
            QCoreApplication::processEvents();
            if (TimelineReady) CommonLib->SeekPreview(graph, int64_t(form->HandleStartSeconds) * 1000);
            IsPlaying = true;
            form->panLogo->hide();
        } catch (const std::exception&) {
            form->panLogo->show();
        }
    } catch (const std::exception&) {
        // Nothing of a failed preview reaches the user.
    }
}

void TFrmMainForm::btnPlayClick() {
    if (!CommonLib->LoadedFile.isEmpty()) {
        if (!CustomProc->IsPlaying) CustomProc->PlaySource();
        return;
    }
    for (QTreeWidgetItem* row : SelectedRowsInListOrder(dxTreeSourceFileInfo))
        CustomProc->LoadAndPlaySource(row->text(dxtrlSourceFileName));
}

void TFrmMainForm::btnPauseClick() {
    if (!CommonLib->LoadedFile.isEmpty() && CustomProc->IsPlaying) CustomProc->PauseSource();
}

void TFrmMainForm::btnStopClick() {
    CustomProc->StopSource();
}

void TFrmMainForm::dstrckbrMainformTimer(quint32 position, quint32 stop) {
    pbPlayState->setRange(dstrckbrMainform->minimum(), dstrckbrMainform->maximum());
    pbPlayState->setValue(dstrckbrMainform->value());
    pnlCurTime->setText(ClockText(FilterGraph->PositionMs() / 1000));
    if (pnlCurTime->text() == CustomProc->EndMarkerClock) {
        CommonLib->SeekPreview(FilterGraph, 0);
        CustomProc->PauseSource();
    }
    if (position >= stop) {
        CommonLib->SeekPreview(FilterGraph, 0);
        CustomProc->StopSource();
    }
}
