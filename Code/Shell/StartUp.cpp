#include "Shell/StartUp.h"

#include <QCoreApplication>

#include "Common/UtilityObjects.h"
#include "Engine/UnitConverting.h"
#include "Options/UnitOption.h"
#include "Shell/ProductIdentity.h"
#include "Shell/ProgramStart.h"
#include "Shell/UnitConvert.h"
#include "Sources/InitFileForm.h"

void CreateStartWindows() {
    FrmMainForm = new TfrmMainForm;
    frmConverting = new TfrmConverting;
    frmOption = new TfrmOption;
    FrmMainForm->ConnectDialogs(frmOption, frmConverting);
    FrmInitFileForm = new TFrmInitFileForm(FrmMainForm);
}

void InitializeGlobals() {
    // TCommonLib learns the program folder from TAppFunc when it is made, so
    // the utility objects come first.
    CreateProgramObjects();
    QCoreApplication::processEvents();  // the splash paints
    LoadProductIdentity();
    ProductIdentity.ProgramFolder = AppFunc->AppFolder();
    const QString caption = ProductIdentity.ProductName + u' ' + ProductIdentity.VersionText;
    if (FrmMainForm) FrmMainForm->SetTitle(caption);
}
