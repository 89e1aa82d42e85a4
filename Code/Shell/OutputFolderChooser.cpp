// TCommonLib::ChooseOutputFolder: the user picks a new output folder, which is
// taken only when it exists and a subfolder can be made in it.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "Common/FileNames.h"
#include "Common/UnitCommonLib.h"
#include "Platform/Dialogs.h"

namespace {

// The folder made to see whether the chosen folder takes output: a name of
// its own, so no file or folder of the user's can stand in its way.
const QString WriteTestTemplate = QStringLiteral(".movarin-write-test-XXXXXX");

bool CanMakeFolderIn(const QString& folder) {
    // The test folder goes again with the object.
    return QTemporaryDir(folder + FolderSeparator + WriteTestTemplate).isValid();
}

// Makes the folder and its missing parents; a failure leaves things as they
// are and is not reported.
void EnsureFolder(const QString& folder) {
    if (!folder.isEmpty()) QDir().mkpath(folder);
}

}  // namespace

QString TCommonLib::ChooseOutputFolder(const QString& current) const {
    const QString chosen = dialogs().chooseFolder(QCoreApplication::translate("OutputFolderChooser", "Please select output folder:"), QString());
    bool accepted = false;
    if (chosen.isEmpty()) {
        // Cancelled: the current folder stays.
    } else if (!QFileInfo(chosen).isDir()) {
        ShowMessageBox(QCoreApplication::translate("OutputFolderChooser", "The path is invalid."), 1);
    } else {
        // A folder in which no subfolder can be made is no place for output.
        accepted = CanMakeFolderIn(chosen);
        if (!accepted) ShowMessageBox(QCoreApplication::translate("OutputFolderChooser", "This is a read-only path."), 1);
    }
    QString folder = accepted ? chosen : current;
    EnsureFolder(folder);
    return folder;
}
