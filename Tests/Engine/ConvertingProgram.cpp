/*
 * Starts the program without its splash, then sets the main window's output folder and show-folder
 * box and clears its shutdown box; the destructor frees what that start made.
 */
#include "ConvertingProgram.h"

#include <QCheckBox>
#include <QLineEdit>

#include "Shell/UnitConvert.h"
#include "StartedProgram.h"
#include "WindowControls.h"

ConvertingProgram::ConvertingProgram(const QString& outputFolder, bool showFolder) {
    StartProgramWithoutSplash();
    MainControl<QLineEdit>("edtOutputFolder")->setText(outputFolder);
    MainControl<QCheckBox>("chkShowOutputDirectory")->setChecked(showFolder);
    MainControl<QCheckBox>("chkShutdown")->setChecked(false);
}

ConvertingProgram::~ConvertingProgram() {
    FreeProgram();
}
