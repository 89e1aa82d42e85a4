// Drops the files named on the command line onto a fresh main window, as a
// file manager would, and reports how long adding them took and how many
// rows the list holds afterwards. Runs on any Qt platform (offscreen too);
// set MOVARIN_APP_FOLDER to a scratch folder so nothing lands beside the
// executable.
#include <QElapsedTimer>
#include <QMimeData>
#include <QTextStream>
#include <QTreeWidget>
#include <QUrl>

#include "Shell/MovarinApplication.h"
#include "Shell/StartUp.h"
#include "Shell/UnitConvert.h"
#include "WindowControls.h"

int main(int argc, char* argv[]) {
    MovarinApplication app(argc, argv);
    const QStringList files = app.arguments().mid(1);
    // Started as the program starts, splash included; the clock runs from
    // the drop on.
    CreateStartWindows();
    FrmMainForm->show();
    QCoreApplication::processEvents();

    QMimeData drop;
    QList<QUrl> urls;
    for (const QString& file : files) urls << QUrl::fromLocalFile(file);
    drop.setUrls(urls);
    QElapsedTimer clock;
    clock.start();
    SourceListPanel()->HandleDroppedFiles(&drop);
    QCoreApplication::processEvents();
    const qint64 elapsed = clock.elapsed();

    QTextStream(stdout) << "dropped " << files.size()
                        << " files: " << MainControl<QTreeWidget>("dxTreeSourceFileInfo")->topLevelItemCount()
                        << " rows in " << elapsed / 1000.0 << " s\n";
    return 0;
}
