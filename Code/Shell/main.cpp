// Program start: the application object, the windows, then the message loop.
// The main window's first showing brings up the splash, under which the
// program-wide objects are made.
#include "Shell/MovarinApplication.h"
#include "Shell/StartUp.h"
#include "Shell/UnitConvert.h"
#include "Shell/UserProgramFolder.h"

int main(int argc, char* argv[]) {
    MovarinApplication app(argc, argv);
    UseWritableProgramFolder();
    CreateStartWindows();
    FrmMainForm->show();
    return app.exec();
}
