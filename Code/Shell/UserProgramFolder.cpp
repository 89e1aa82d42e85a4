#include "Shell/UserProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "Common/UtilityObjects.h"

namespace {

const QString ConfigFolder = QStringLiteral("Config");

bool IsLinkInto(const QFileInfo& entry, const QString& folder) {
    // Both paths are absolute, and the added slash keeps a folder /opt/Ab from matching a link
    // into /opt/Abc.
    return entry.isSymLink() && entry.symLinkTarget().startsWith(folder + u'/');
}

}  // namespace

bool MirrorProgramFolder(const QString& installed, const QString& personal) {
    const QString source = QDir(installed).absolutePath();
    QDir target(personal);
    if (!target.mkpath(ConfigFolder)) return false;

    const auto entries = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;
    // Only links into the installed folder whose entry has gone are removed; links elsewhere and
    // real files stay.
    for (const QFileInfo& link : target.entryInfoList(entries)) {
        if (IsLinkInto(link, source) && !QFileInfo::exists(link.symLinkTarget()))
            QFile::remove(link.absoluteFilePath());
    }
    for (const QString& name : QDir(source).entryList(entries)) {
        if (name == ConfigFolder) continue;
        const QString original = source + u'/' + name;
        const QFileInfo link(target.filePath(name));
        // A link already on this entry stays; one leading elsewhere is replaced by a fresh link.
        if (link.isSymLink()) {
            if (link.symLinkTarget() == original) continue;
            QFile::remove(link.absoluteFilePath());
        } else if (link.exists()) {
            continue;
        }
        QFile::link(original, link.absoluteFilePath());
    }
    return true;
}

void UseWritableProgramFolder() {
    if (qEnvironmentVariableIsSet("MOVARIN_APP_FOLDER")) return;
    const QString installed = QCoreApplication::applicationDirPath();
    if (QFileInfo(installed).isWritable()) return;
    const QString personal =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Movarin");
    if (MirrorProgramFolder(installed, personal)) TAppFunc::SetAppFolder(personal);
}
