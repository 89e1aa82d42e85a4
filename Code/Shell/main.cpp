// Program start: the application object, the windows, then the message loop.
// The main window's first showing brings up the splash, under which the
// program-wide objects are made; the files named on the command line are
// added after it.
#include <QDir>

#include "Shell/MovarinApplication.h"
#include "Shell/StartFiles.h"
#include "Shell/StartUp.h"
#include "Shell/UnitConvert.h"
#include "Shell/UserProgramFolder.h"

int main(int argc, char* argv[]) {
    MovarinApplication app(argc, argv);
    const QList<QUrl> files = StartFileUrls(app.arguments().mid(1), QDir::currentPath());
    UseWritableProgramFolder();
    CreateStartWindows();
    FrmMainForm->OpenFiles(files);
    FrmMainForm->show();
    return app.exec();
}
