// Program start: the application object, the windows, then the message loop.
// The main window's first showing brings up the splash, under which the
// program-wide objects are made; the files named on the command line are
// added after it, or handed to the window a program of this session already
// shows, and then this one ends.
#include <QDir>

#include "Shell/InterfaceTranslations.h"
#include "Shell/MovarinApplication.h"
#include "Shell/RunningWindow.h"
#include "Shell/StartFiles.h"
#include "Shell/StartUp.h"
#include "Shell/UnitConvert.h"
#include "Shell/UserProgramFolder.h"

int main(int argc, char* argv[]) {
    MovarinApplication app(argc, argv);
    const QList<QUrl> files = StartFileUrls(app.arguments().mid(1), QDir::currentPath());
    if (HandToRunningWindow(files)) return 0;
    UseWritableProgramFolder();
    InstallTranslations(app);
    CreateStartWindows();
    OfferRunningWindow(FrmMainForm);
    FrmMainForm->OpenFiles(files);
    FrmMainForm->show();
    return app.exec();
}
