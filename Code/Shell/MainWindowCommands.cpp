// The main window's own behaviour: its first showing, its size, its close
// sequence, minimize, the memory trim, and the commands of the output
// settings and of the title band.
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QShowEvent>
#include <utility>

#include "Common/Controls.h"
#include "Common/ProcessEnd.h"
#include "Common/UnitCommonLib.h"
#include "Options/FormatTables.h"
#include "Options/OptionSelection.h"
#include "Options/UnitOption.h"
#include "Platform/ErrorBox.h"
#include "Shell/FlashForm.h"
#include "Shell/HelpWebCommands.h"
#include "Shell/UnitConvert.h"
#include "Sources/PreviewPanel.h"
#include "Sources/SourceListPanel.h"

void TfrmMainForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Qt sends the show event before the window is mapped, so the user sees
    // the main window only once these steps are done. Restoring the window
    // after it was minimised is no new showing.
    if (event->spontaneous()) return;
    if (!placed) {
        placed = true;
        CentreOnScreen(this);
    }
    if (!showStepsDone) FormShow();
}

void TfrmMainForm::FormShow() {
    ShowSplash(this);
    ShowStepsAfterSplash();
}

void TfrmMainForm::ShowStepsAfterSplash() {
    showStepsDone = true;
    FillOptionLists();
    setAcceptDrops(true);
    ApplyOutputTypeAndQuality();
    OpenFiles(std::exchange(filesBeforeStart, {}));
}

void TfrmMainForm::FillOptionLists() {
    // Every fill appends, so the combos must be empty when this runs.
    FillComboFromList(cbbOutputFiletype, OutputTypeList());
    FillQualityCombo(cbbProfile);
    if (options) options->FillOptionCombos();
    LoadUserSettings();
}

void TfrmMainForm::ApplyOutputTypeAndQuality() {
    if (options)
        options->ApplyOutputTypeAndQuality(cbbOutputFiletype->currentIndex(), cbbProfile->currentIndex());
}

void TfrmMainForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FormResize();
}

// The window is its picture, which grows with it (NineSlice): the
// smallest size is the picture's own, the client area the controls and the
// outline need. Larger, the list takes the new room; the preview and the
// output settings keep their size.
void TfrmMainForm::FormResize() {
    setMinimumSize(ClientSize);
    FitPictureAndControls();
}

void TfrmMainForm::closeEvent(QCloseEvent* event) {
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

void TfrmMainForm::FormClose() {
    // The process ends without freeing the player, so it is shut down here,
    // while its render context and event thread can still go cleanly.
    preview->ShutdownPlayer();
    // Settings that cannot be written must not keep the user from closing
    // the program: the error is shown once, then it ends.
    RunCommand([this] { SaveUserSettings(); });
    EndProcessAtOnce();
}

// The window in front is put back to its normal state and minimised. For
// the main window, the program's other windows on screen (the Options
// dialog) go with it, so the whole program leaves the screen for the
// taskbar, and they come back with it.
void TfrmMainForm::actMinimizeExecute() {
    QWidget* front = QApplication::activeWindow();
    if (!front) front = this;
    const auto minimise = [](QWidget* window) {
        window->setWindowState((window->windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen)) |
                               Qt::WindowMinimized);
    };
    if (front == this) {
        minimisedAlong.clear();
        for (QWidget* window : QApplication::topLevelWidgets()) {
            const Qt::WindowType type = window->windowType();
            if (window != this && (type == Qt::Window || type == Qt::Dialog) && window->isVisible() &&
                !window->isMinimized())
                minimisedAlong << window;
        }
        for (QWidget* window : minimisedAlong) minimise(window);
    }
    minimise(front);
}

void TfrmMainForm::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || isMinimized()) return;
    for (QWidget* window : std::exchange(minimisedAlong, {}))
        if (window) window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
}

void TfrmMainForm::actCloseWindowExecute() {
    close();
}

void TfrmMainForm::cbbOutputFiletypeChange() {
    ApplyOutputTypeAndQuality();
}

void TfrmMainForm::cbbProfileChange() {
    ApplyOutputTypeAndQuality();
}

void TfrmMainForm::btnOptionsClick() {
    // Modeless: the main window stays usable beside the dialog.
    if (!options) return;
    options->show();
    options->raise();
    options->activateWindow();
}

void TfrmMainForm::btnSelectOutputFolderClick() {
    edtOutputFolder->setText(CommonLib->ChooseOutputFolder(edtOutputFolder->text()));
}

void TfrmMainForm::ActSysHomePageExecute() {
    OpenHomePage();
}

void TfrmMainForm::ActSysEmailExecute() {
    WriteSupportMail();
}

void TfrmMainForm::ActSysHelpExecute() {
    OpenHelpFile();
}

void TfrmMainForm::ActSysAboutExecute() {
    ShowAboutBox(this);
}

void TfrmMainForm::actUpdateExecute() {
    StartUpdater();
}

void TfrmMainForm::tmrClearMemoryTimer() {
    TCommonLib::TrimWorkingSet();
}
