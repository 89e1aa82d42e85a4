#include "Shell/ProgramStart.h"

#include "Common/UnitCommonLib.h"
#include "Common/UnitCustomProc.h"
#include "Common/UtilityObjects.h"
#include "Options/UnitOption.h"
#include "Shell/UnitConvert.h"

void CreateProgramObjects() {
    CreateUtilityObjects();
    CommonLib = new TCommonLib;
    CustomProc = new TCustomProc;
}

void CreateProgramWindows() {
    FrmMainForm = new TFrmMainForm;
    frmOption = new TfrmOption;
    // The combos start at their defaults with the user settings loaded, then
    // take the quality preset of the selected output type.
    CustomProc->FillOptionLists();
    CustomProc->ApplyOutputTypeAndQuality();
}
