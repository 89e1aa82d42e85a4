#include "ConvertingProgram.h"

#include <QCheckBox>
#include <QLineEdit>

#include "Shell/UnitConvert.h"
#include "StartedProgram.h"

ConvertingProgram::ConvertingProgram(const QString& outputFolder, bool showFolder) {
    StartProgramWithoutSplash();
    FrmMainForm->edtOutputFolder->setText(outputFolder);
    FrmMainForm->chkShowOutputDirectory->setChecked(showFolder);
    FrmMainForm->chkShutdown->setChecked(false);
}

ConvertingProgram::~ConvertingProgram() {
    FreeProgram();
}
