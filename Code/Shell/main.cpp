// Program start: the application object, the program-wide objects and the
// windows, then the main window and the message loop.
#include <QApplication>
#include <clocale>

#include "Common/ApplicationTitle.h"
#include "Shell/ProgramStart.h"
#include "Shell/UnitConvert.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(ApplicationTitle());
    // Numbers handed to and read from the encoders and the player use ".",
    // whatever the user's locale says.
    std::setlocale(LC_NUMERIC, "C");

    CreateProgramObjects();
    CreateProgramWindows();
    FrmMainForm->show();
    return app.exec();
}
