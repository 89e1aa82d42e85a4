// The source list's commands on the main window: open, drop, remove, clear,
// the Delete key, following the selected row, and starting the conversion.
#include "Common/UnitCommonLib.h"
#include "Common/UnitCustomProc.h"
#include "Platform/PreviewPlayer.h"
#include "Shell/UnitConvert.h"
#include "Sources/InitFileForm.h"
#include "Sources/OpenSourceDialog.h"
#include "Sources/SourceRows.h"
#include "Sources/TimelineBar.h"

#include <QMimeData>
#include <QTreeWidget>
#include <QUrl>

namespace {

// Whole seconds of a clock text: its first three ":" pieces read leniently
// as hours, minutes and seconds; a missing piece counts as 0.
int64_t LenientClockSeconds(const QString& clock) {
    const QStringList pieces = CommonLib->SplitText(clock, QLatin1Char(':'));
    static constexpr int64_t weights[] = {3600, 60, 1};
    int64_t seconds = 0;
    for (int i = 0; i < 3 && i < pieces.size(); ++i)
        seconds += static_cast<int64_t>(CommonLib->ParseNumber(pieces[i])) * weights[i];
    return seconds;
}

// Both side images at their empty-list width.
void ResetTimelineSides(TimelineBar* bar) {
    bar->SetPanel2Width(Timeline::EmptyListSide);
    bar->SetPanel3Width(Timeline::EmptyListSide);
}

}  // namespace

void TCustomProc::SelectSourceRow() {
    TFrmMainForm* form = FrmMainForm;
    form->Panel1->setFixedWidth(Timeline::PanelWidth);
    for (QTreeWidgetItem* row : SelectedRowsInListOrder(form->dxTreeSourceFileInfo)) {
        // The file playing in the preview keeps playing and keeps the timeline.
        if (row->text(TFrmMainForm::dxtrlSourceFileName) == CommonLib->LoadedFile) continue;
        StopSource();
        PlaceHandles(LenientClockSeconds(row->text(TFrmMainForm::dxtrlSourceFileStartTime)),
                     LenientClockSeconds(row->text(TFrmMainForm::dxtrlSourceFileEndTime)),
                     LenientClockSeconds(row->text(TFrmMainForm::dxtrlSourceFileDuration)));
    }
}

void TFrmMainForm::btnOpenFileClick() {
    const QString folder = CustomProc->LoadInitDir();
    const QStringList chosen = CommonLib->PickSourceFiles(dlgOpenSourceFile, true, folder);
    if (!FrmInitFileForm) FrmInitFileForm = new TFrmInitFileForm(this);
    FrmInitFileForm->SetFileList(chosen);
    FrmInitFileForm->exec();
    CustomProc->SaveInitDir();
}

void TFrmMainForm::HandleDroppedFiles(const QMimeData* drop) {
    QStringList paths;
    for (const QUrl& url : drop->urls())
        if (url.isLocalFile()) paths << url.toLocalFile();
    CommonLib->AddSourceFiles(dxTreeSourceFileInfo, paths);
}

void TFrmMainForm::btnRemoveFileClick() {
    CommonLib->RemoveSelectedRows(dxTreeSourceFileInfo);
    if (dxTreeSourceFileInfo->topLevelItemCount() == 0) ResetTimelineSides(Panel1);
    CustomProc->StopSource();
    CustomProc->SelectSourceRow();
}

void TFrmMainForm::btnClearFileClick() {
    CommonLib->ClearSourceList(dxTreeSourceFileInfo);
    CustomProc->StopSource();
    ResetTimelineSides(Panel1);
}

void TFrmMainForm::dxTreeSourceFileInfoKeyDown(int key) {
    CustomProc->SelectSourceRow();
    if (key != Qt::Key_Delete) return;
    CommonLib->RemoveSelectedRows(dxTreeSourceFileInfo);
    CustomProc->StopSource();
    if (dxTreeSourceFileInfo->topLevelItemCount() == 0) ResetTimelineSides(Panel1);
}

void TFrmMainForm::dxTreeSourceFileInfoKeyUp() {
    CustomProc->SelectSourceRow();
}

void TFrmMainForm::actDxTreeListOnClickExecute() {
    CustomProc->SelectSourceRow();
}

// Rows dragged out of the list and dropped anywhere but back on it leave it.
void TFrmMainForm::dxTreeSourceFileInfoEndDrag(const QObject* target) {
    if (target == dxTreeSourceFileInfo || target == dxTreeSourceFileInfo->viewport()) return;
    btnRemoveFileClick();
}

void TFrmMainForm::btnConvertClick() {
    CustomProc->FilesDone = 0;
    CustomProc->ConvertAll(dxTreeSourceFileInfo);
}
