// The trim timeline at work: placing the handles for a row, what moving or
// nudging a handle writes into the selected rows and the preview, and the
// correction of typed trim times.
#include "Common/PlatformErrors.h"
#include "Common/UnitCommonLib.h"
#include "Common/UnitCustomProc.h"
#include "Engine/TrimTimes.h"
#include "Platform/PreviewPlayer.h"
#include "Shell/UnitConvert.h"
#include "Sources/SourceRows.h"
#include "Sources/TimelineBar.h"
#include "Sources/TimelineMath.h"

#include <QCoreApplication>
#include <QTreeWidget>

namespace {

// Both handle moves start alike: pending events run, the bar keeps its
// width, and a handle pushed against the other one gives way by a pixel.
void BeginHandleMove(TimelineBar* bar, int (TimelineBar::*width)() const,
                     void (TimelineBar::*setWidth)(int)) {
    QCoreApplication::processEvents();
    bar->setFixedWidth(Timeline::PanelWidth);
    if (bar->Splitter2Left() - bar->Splitter1Left() < 20) (bar->*setWidth)((bar->*width)() - 1);
}

// A click on a side image narrows it by the click's step, which moves the
// handle next to it toward the click; false when the click moves nothing.
bool NarrowByNudge(TimelineBar* bar, int (TimelineBar::*width)() const, void (TimelineBar::*setWidth)(int),
                   int step) {
    if (step == 0 || !Timeline::CanNudge((bar->*width)(), step, bar->Sides())) return false;
    (bar->*setWidth)((bar->*width)() - step);
    return true;
}

// The row's Cut Time from its trim cells as they now stand.
void WriteCutTime(QTreeWidgetItem* row) {
    row->setText(
        TFrmMainForm::dxtrlstclConvertDuration,
        CommonLib->FormatClock(CustomProc->CutSeconds(row->text(TFrmMainForm::dxtrlSourceFileName))));
}

}  // namespace

void TCustomProc::PlaceHandles(int64_t start, int64_t end, int64_t duration) {
    if (duration < 1) return;  // every listed file lasts a second or more
    TimelineDuration = static_cast<int32_t>(duration);
    TimelineReady = false;
    TimelineBar* bar = FrmMainForm->Panel1;
    const Timeline::SideWidths placed = Timeline::PlacedSideWidths(start, end, duration, bar->Sides());
    if (placed.left != bar->Panel2Width()) bar->SetPanel2Width(placed.left);
    if (placed.right != bar->Panel3Width()) bar->SetPanel3Width(placed.right);
    TimelineReady = true;
}

int64_t TCustomProc::CutSeconds(const QString& path) const {
    const QTreeWidget* grid = FrmMainForm->dxTreeSourceFileInfo;
    int64_t cut = 0;
    for (int i = 0; i < grid->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = grid->topLevelItem(i);
        if (!SamePathIgnoringCase(row->text(TFrmMainForm::dxtrlSourceFileName), path)) continue;
        cut = SplitClockSeconds(row->text(TFrmMainForm::dxtrlSourceFileEndTime)).value_or(0) -
              SplitClockSeconds(row->text(TFrmMainForm::dxtrlSourceFileStartTime)).value_or(0);
    }
    return cut;
}

void TFrmMainForm::SetStartTimeAndPlay() {
    BeginHandleMove(Panel1, &TimelineBar::Panel2Width, &TimelineBar::SetPanel2Width);
    const int64_t secs = Timeline::PercentOfDuration(Timeline::StartPercent(Panel1->Splitter1Left()),
                                                     CustomProc->TimelineDuration);
    HandleStartSeconds = static_cast<int32_t>(secs);
    for (QTreeWidgetItem* row : SelectedRowsInListOrder(dxTreeSourceFileInfo)) {
        row->setText(dxtrlSourceFileStartTime, CommonLib->FormatClock(secs));
        WriteCutTime(row);
        if (CustomProc->TimelineReady && FilterGraph->Active()) {
            try {
                CommonLib->SeekPreview(FilterGraph, secs * 1000);
            } catch (const EPlatformError&) {
                // The cells are written; a preview that cannot follow is no error.
            }
        }
        dxTreeSourceFileInfo->viewport()->update();
    }
}

void TFrmMainForm::Splitter2Moved() {
    BeginHandleMove(Panel1, &TimelineBar::Panel3Width, &TimelineBar::SetPanel3Width);
    const int64_t secs = Timeline::PercentOfDuration(Timeline::EndPercent(Panel1->Splitter2Left()),
                                                     CustomProc->TimelineDuration);
    for (QTreeWidgetItem* row : SelectedRowsInListOrder(dxTreeSourceFileInfo)) {
        const QString clock = CommonLib->FormatClock(secs);
        row->setText(dxtrlSourceFileEndTime, clock);
        CustomProc->EndMarkerClock = clock;
        WriteCutTime(row);
        dxTreeSourceFileInfo->viewport()->update();
    }
    Panel1->Splitter2->update();
}

void TFrmMainForm::Panel2MouseDown(Qt::MouseButton button, Qt::MouseButtons held, Qt::KeyboardModifiers keys,
                                   bool doubleClick) {
    if (NarrowByNudge(Panel1, &TimelineBar::Panel2Width, &TimelineBar::SetPanel2Width,
                      Timeline::NudgeStep(button, held, keys, doubleClick)))
        SetStartTimeAndPlay();
}

void TFrmMainForm::Panel3MouseDown(Qt::MouseButton button, Qt::MouseButtons held, Qt::KeyboardModifiers keys,
                                   bool doubleClick) {
    if (NarrowByNudge(Panel1, &TimelineBar::Panel3Width, &TimelineBar::SetPanel3Width,
                      Timeline::NudgeStep(button, held, keys, doubleClick)))
        Splitter2Moved();
}

// A click on the kept part moves nothing.
void TFrmMainForm::Panel4MouseDown() {}

void TFrmMainForm::tmrPaintSPTimer() {
    Panel1->DrawHandles();
}

void TFrmMainForm::dxTreeSourceFileInfoEdited() {
    for (QTreeWidgetItem* row : SelectedRowsInListOrder(dxTreeSourceFileInfo)) {
        if (row->text(dxtrlSourceFileStartTime).isEmpty()) row->setText(dxtrlSourceFileStartTime, "00:00:00");
        if (row->text(dxtrlSourceFileEndTime).isEmpty())
            row->setText(dxtrlSourceFileEndTime, row->text(dxtrlSourceFileDuration));
        const Timeline::TrimCorrection corrected = Timeline::CorrectTypedTimes(
            {row->text(dxtrlSourceFileDuration), row->text(dxtrlSourceFileStartTime),
             row->text(dxtrlSourceFileEndTime)});
        row->setText(dxtrlSourceFileStartTime, corrected.start);
        if (CustomProc->TimelineReady && FilterGraph->Active())
            CommonLib->SeekPreview(FilterGraph, corrected.seekSeconds * 1000);
        row->setText(dxtrlSourceFileEndTime, corrected.end);
        row->setText(dxtrlstclConvertDuration, CommonLib->FormatClock(corrected.cutSeconds));
    }
}
