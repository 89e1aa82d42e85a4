// Program start: the application object, the windows, then the message loop.
// The program-wide objects are made under the splash when the main window is
// first shown.
#include <QApplication>
#include <clocale>

#include "Common/ApplicationTitle.h"
#include "Shell/StartUp.h"
#include "Shell/UnitConvert.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The application title names the program to the desktop (its windows'
    // class, the taskbar's grouping). It is not made the display name, which
    // Qt would append to every window caption.
    QApplication::setApplicationName(ApplicationTitle());
    // Numbers handed to and read from the encoders and the player use ".",
    // whatever the user's locale says.
    std::setlocale(LC_NUMERIC, "C");

    CreateStartWindows();
    RunMainWindowShowStepsOnFirstShow();
    FrmMainForm->show();
    return app.exec();
}
