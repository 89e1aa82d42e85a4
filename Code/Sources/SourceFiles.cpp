// The widget-free part of the source list: probing a file's duration,
// reading its size and dropping repeated paths.
#include "Sources/SourceFiles.h"

#include "Common/PlatformErrors.h"
#include "Common/UnitCommonLib.h"
#include "Platform/MediaProbe.h"

#include <QFile>
#include <QSet>

MediaSummary ProbeSource(const QString& path, MediaProbe& probe) {
    return probe.Summary(path);
}

// An empty hdr leaves the size as it is; otherwise "1 GB" with "HLG" gives "1 GB, HDR (HLG)".
QString SizeCellText(const QString& size, const QString& hdr) {
    return hdr.isEmpty() ? size : size + QStringLiteral(", HDR (%1)").arg(hdr);
}

// A file that cannot be opened throws, with its path and Qt's reason, instead of giving a size.
int64_t TCommonLib::ReadFileSize(const QString& path) const {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EFOpenError(QStringLiteral("Cannot open file \"%1\". %2").arg(path, file.errorString()));
    return file.size();
}

// Keeps the first copy of each path in its original order; for example, a, b, a gives a, b. Paths
// are compared exactly, so spellings differing in case both stay.
QStringList TCommonLib::RemoveDuplicatePaths(const QStringList& paths) const {
    QStringList unique;
    QSet<QString> seen;
    for (const QString& path : paths)
        if (!seen.contains(path)) {
            seen.insert(path);
            unique << path;
        }
    return unique;
}
