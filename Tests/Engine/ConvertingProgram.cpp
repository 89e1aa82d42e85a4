#include "ConvertingProgram.h"

#include <QCheckBox>
#include <QLineEdit>

#include "Common/UnitCommonLib.h"
#include "Common/UnitCustomProc.h"
#include "Engine/UnitConverting.h"
#include "Options/UnitOption.h"
#include "Shell/ProgramStart.h"
#include "Shell/UnitConvert.h"

ConvertingProgram::ConvertingProgram(const QString& outputFolder, bool showFolder) {
    CreateProgramObjects();
    CreateProgramWindows();
    frmConverting = new TfrmConverting;
    FrmMainForm->edtOutputFolder->setText(outputFolder);
    FrmMainForm->chkShowOutputDirectory->setChecked(showFolder);
    FrmMainForm->chkShutdown->setChecked(false);
}

ConvertingProgram::~ConvertingProgram() {
    delete frmConverting;
    frmConverting = nullptr;
    delete frmOption;
    frmOption = nullptr;
    delete FrmMainForm;
    FrmMainForm = nullptr;
    delete CustomProc;
    CustomProc = nullptr;
    delete CommonLib;
    CommonLib = nullptr;
}
