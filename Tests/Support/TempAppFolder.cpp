#include "TempAppFolder.h"

#include <QDir>

#include "Common/UtilityObjects.h"

namespace {
// The innermost live folder; nested folders restore the one they replaced.
TempAppFolder* current = nullptr;
}  // namespace

TempAppFolder::TempAppFolder() : previous(current) {
    current = this;
    if (!dir.isValid()) return;
    QDir(dir.path()).mkdir(QStringLiteral("Config"));
    TAppFunc::SetAppFolder(path());
}

TempAppFolder::~TempAppFolder() {
    current = previous;
    TAppFunc::SetAppFolder(previous ? previous->path() : QString());
}

QString TempAppFolder::path() const {
    return dir.path() + u'/';
}

QString TempAppFolder::filePath(const QString& relative) const {
    return path() + relative;
}
