/*
 * Matches file names against the extension lists of the source types, and builds the open dialog's
 * filters from the same lists, so both agree. Each type's blank-separated extensions become
 * "*.ext" patterns.
 */
#include "Sources/SourceFileTypes.h"

#include "Common/FileNames.h"

#include <SourceTypes.h>

#include <QCoreApplication>

namespace {

// Every type's extensions, in the list's order, as "*.ext" patterns.
QStringList Patterns(const movarin::SourceType& type) {
    QStringList patterns;
    // Skipping empty parts keeps repeated blanks from yielding a bare "*." pattern.
    for (const QString& extension : QString::fromLatin1(type.extensions).split(u' ', Qt::SkipEmptyParts))
        patterns << QStringLiteral("*.") + extension;
    return patterns;
}

}  // namespace

bool IsAcceptedSourceFile(const QString& path) {
    // Only the name's extension is lowered, so an extension listed in capitals never matches.
    const QString extension = LastExtension(path).toLower();
    if (extension.isEmpty()) return false;
    // The patterns are rebuilt for every type on each call.
    for (const movarin::SourceType& type : movarin::SourceTypes)
        if (Patterns(type).contains(u'*' + extension)) return true;
    return false;
}

QStringList SourceFileFilters() {
    QStringList all;
    QStringList each;
    for (const movarin::SourceType& type : movarin::SourceTypes) {
        const QStringList patterns = Patterns(type);
        all << patterns;
        each << QStringLiteral("%1 (%2)").arg(QCoreApplication::translate("SourceFileTypes", type.filter), patterns.join(u' '));
    }
    // Any file can be picked; those the list does not read are named.
    return QStringList{QCoreApplication::translate("SourceFileTypes", "Supported Files (%1)").arg(all.join(u' '))} + each +
           QStringList{QCoreApplication::translate("SourceFileTypes", "All files (*)")};
}
