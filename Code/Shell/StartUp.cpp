#include "Shell/StartUp.h"

#include <QCoreApplication>
#include <QLabel>

#include "Common/UnitCommonLib.h"
#include "Common/UnitCustomProc.h"
#include "Common/UtilityObjects.h"
#include "Shell/ProductIdentity.h"
#include "Shell/UnitConvert.h"

void InitializeGlobals() {
    CustomProc = new TCustomProc;
    // TCommonLib learns the program folder from TAppFunc when it is made, so
    // the utility objects come first.
    CreateUtilityObjects();
    CommonLib = new TCommonLib;
    QCoreApplication::processEvents();  // the splash paints
    LoadProductIdentity();
    ProductIdentity.ProgramFolder = AppFunc->AppFolder();
    const QString caption = ProductIdentity.ProductName + u' ' + ProductIdentity.VersionText;
    if (FrmMainForm) {
        FrmMainForm->setWindowTitle(caption);
        FrmMainForm->lblTitle->setText(caption);
    }
}
