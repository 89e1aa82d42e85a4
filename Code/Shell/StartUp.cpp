#include "Shell/StartUp.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>

#include "Common/UnitCustomProc.h"
#include "Common/UtilityObjects.h"
#include "Engine/UnitConverting.h"
#include "Options/UnitOption.h"
#include "Shell/FlashForm.h"
#include "Shell/ProductIdentity.h"
#include "Shell/ProgramStart.h"
#include "Shell/UnitConvert.h"
#include "Sources/InitFileForm.h"

namespace {

// Qt sends the show event before the window is mapped, so whatever runs here
// happens before the user sees the main window.
class FirstShowSteps final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched == FrmMainForm) {
            watched->removeEventFilter(this);
            deleteLater();
            ShowSplash(FrmMainForm);
            CustomProc->FillOptionLists();
            CustomProc->ApplyOutputTypeAndQuality();
        }
        return false;
    }
};

}  // namespace

void CreateStartWindows() {
    FrmMainForm = new TFrmMainForm;
    frmConverting = new TfrmConverting;
    frmOption = new TfrmOption;
    FrmInitFileForm = new TFrmInitFileForm(FrmMainForm);
}

void RunMainWindowShowStepsOnFirstShow() {
    FrmMainForm->installEventFilter(new FirstShowSteps(FrmMainForm));
}

void InitializeGlobals() {
    // TCommonLib learns the program folder from TAppFunc when it is made, so
    // the utility objects come first.
    CreateProgramObjects();
    QCoreApplication::processEvents();  // the splash paints
    LoadProductIdentity();
    ProductIdentity.ProgramFolder = AppFunc->AppFolder();
    const QString caption = ProductIdentity.ProductName + u' ' + ProductIdentity.VersionText;
    if (FrmMainForm) {
        FrmMainForm->setWindowTitle(caption);
        FrmMainForm->lblTitle->setText(caption);
    }
}
