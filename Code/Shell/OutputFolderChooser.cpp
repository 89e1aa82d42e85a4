// TCommonLib::ChooseOutputFolder: the user picks a new output folder, which is
// taken only when it exists and a subfolder can be made in it.
#include <QDir>
#include <QFileInfo>

#include "Common/FileNames.h"
#include "Common/UnitCommonLib.h"
#include "Platform/Dialogs.h"

namespace {

const QString WriteTestFolderName = QStringLiteral("test");

// Makes the folder and its missing parents; a failure leaves things as they
// are and is not reported.
void EnsureFolder(const QString& folder) {
    if (!folder.isEmpty()) QDir().mkpath(folder);
}

}  // namespace

QString TCommonLib::ChooseOutputFolder(const QString& current) const {
    const QString chosen = dialogs().chooseFolder(QStringLiteral("Please select output folder:"), QString());
    bool accepted = false;
    if (chosen.isEmpty()) {
        // Cancelled: the current folder stays.
    } else if (!QFileInfo(chosen).isDir()) {
        ShowMessageBox(QStringLiteral("The path is invalid."), 1);
    } else {
        // A folder in which no subfolder can be made is no place for output.
        // A "test" folder the user already has counts as a passed test and is
        // left alone; only the one made here is removed again.
        const QString testFolder = chosen + FolderSeparator + WriteTestFolderName;
        const bool existed = QFileInfo(testFolder).isDir();
        accepted = existed || QDir().mkpath(testFolder);
        if (!accepted) ShowMessageBox(QStringLiteral("This is a read-only path."), 1);
        if (accepted && !existed) QDir().rmdir(testFolder);
    }
    const QString folder = accepted ? chosen : current;
    EnsureFolder(folder);
    return folder;
}
