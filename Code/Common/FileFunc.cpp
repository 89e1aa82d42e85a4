// TFileFunc: the file-name helpers of the command builder.
#include <QDirIterator>
#include <QFileInfo>

#include "Common/FileNames.h"
#include "Common/TextRules.h"
#include "Common/UtilityObjects.h"

namespace {

// A folder counts as a file of the listing only when it carries something
// beyond being a folder: hidden (a dot name), read-only, or a symbolic link.
bool IsPlainFolder(const QFileInfo& entry) {
    return entry.isDir() && !entry.isSymLink() && !entry.isHidden() && entry.isWritable();
}

// An encoder writes the output under a temporary name until it is complete:
// while that file is there, another window's batch is converting into the name.
bool BeingWritten(const QString& outputPath) {
    return QFileInfo::exists(PartialPathOf(outputPath));
}

}  // namespace

QString TFileFunc::FileBaseName(const QString& path) const {
    const QString name = FileNamePart(path);
    const QString extension = Text::TextAfterLast(name, ".");
    const qsizetype count = name.size() - extension.size() - 1;
    return count > 0 ? name.left(count) : QString();
}

QStringList TFileFunc::ListFolderFiles(const QString& folder, const QString& extension) const {
    QStringList files;
    QDirIterator entries(folder.isEmpty() ? QStringLiteral(".") : folder,
                         QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        entries.next();
        const QFileInfo entry = entries.fileInfo();
        if (IsPlainFolder(entry)) continue;
        const QString name = entries.fileName();
        if (!extension.isEmpty() && LastExtension(name) != extension) continue;
        files << folder + name;
    }
    return files;
}

QString TFileFunc::UniqueOutputName(const QString& candidate) {
    RequestedBaseName = FileBaseName(candidate);
    const QString folder = FolderPart(candidate);
    const QString extension = LastExtension(candidate);
    QString baseName = FileBaseName(candidate);
    for (;;) {
        bool taken = false;
        for (const QString& file : ListFolderFiles(folder)) {
            if (FileBaseName(file) == baseName) {
                taken = true;
                break;
            }
        }
        if (!taken && !BeingWritten(folder + baseName + extension)) return folder + baseName + extension;
        if (baseName == RequestedBaseName) {
            baseName += "_1";
        } else {
            // The name ends in the "_<n>" an earlier pass appended.
            const QString number = Text::TextAfterLast(baseName, "_");
            baseName =
                baseName.left(baseName.size() - number.size()) + QString::number(number.toLongLong() + 1);
        }
    }
}
