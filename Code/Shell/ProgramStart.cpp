#include "Shell/ProgramStart.h"

#include "Common/UnitCommonLib.h"
#include "Common/UnitCustomProc.h"
#include "Common/UtilityObjects.h"
#include "Options/OptionCombos.h"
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
    FillDefaultOptionCombos();
}
