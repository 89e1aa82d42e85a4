#include "TempAppFolder.h"

#include <QDir>

#include "Common/UtilityObjects.h"

namespace {
// The innermost live folder; nested folders restore the one they replaced.
TempAppFolder* current = nullptr;
}  // namespace

TempAppFolder::TempAppFolder() : previous(current) {
    // Without a folder of its own a test would write beside the test executable.
    if (!dir.isValid()) qFatal("Cannot create a temporary program folder: %s", qPrintable(dir.errorString()));
    current = this;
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
