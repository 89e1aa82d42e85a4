// The main window's own behaviour: its first showing, its close sequence, and
// the commands of the output settings.
#include <QCloseEvent>
#include <QLineEdit>
#include <QShowEvent>

#include "Common/ErrorBox.h"
#include "Common/ProcessEnd.h"
#include "Common/UnitCommonLib.h"
#include "Common/UnitCustomProc.h"
#include "Options/UnitOption.h"
#include "Shell/FlashForm.h"
#include "Shell/UnitConvert.h"
#include "Sources/PreviewPanel.h"
#include "Sources/SourceListPanel.h"

void TFrmMainForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Qt sends the show event before the window is mapped, so the user sees
    // the main window only once these steps are done. Restoring the window
    // after it was minimised is no new showing.
    if (!event->spontaneous() && !showStepsDone) FormShow();
}

void TFrmMainForm::FormShow() {
    ShowSplash(this);
    ShowStepsAfterSplash();
}

void TFrmMainForm::ShowStepsAfterSplash() {
    showStepsDone = true;
    CustomProc->Choices = this;
    CustomProc->SourceList = sourceList;
    CustomProc->Preview = preview;
    CustomProc->FillOptionLists(cbbOutputFiletype, cbbProfile);
    setAcceptDrops(true);
    CustomProc->ApplyOutputTypeAndQuality();
}

void TFrmMainForm::closeEvent(QCloseEvent* event) {
    // While a batch runs the window is disabled and cannot be closed: ending
    // the process then would leave its encoder running without the loop
    // that waits for it.
    if (!isEnabled()) {
        event->ignore();
        return;
    }
    event->accept();
    FormClose();
}

void TFrmMainForm::FormClose() {
    // The process ends without freeing the player, so it is shut down here,
    // while its render context and event thread can still go cleanly.
    preview->ShutdownPlayer();
    // Settings that cannot be written must not keep the user from closing
    // the program: the error is shown once, then it ends.
    RunCommand([] { CustomProc->SaveUserSettings(); });
    EndProcessAtOnce();
}

void TFrmMainForm::cbbOutputFiletypeChange() {
    CustomProc->ApplyOutputTypeAndQuality();
}

void TFrmMainForm::cbbProfileChange() {
    CustomProc->ApplyOutputTypeAndQuality();
}

void TFrmMainForm::btnOptionsClick() {
    // Modeless: the main window stays usable beside the dialog.
    if (!options) return;
    options->show();
    options->raise();
    options->activateWindow();
}

void TFrmMainForm::btnSelectOutputFolderClick() {
    edtOutputFolder->setText(CommonLib->ChooseOutputFolder(edtOutputFolder->text()));
}
