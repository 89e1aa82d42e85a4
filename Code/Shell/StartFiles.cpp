#include "Shell/StartFiles.h"

#include <QDir>
#include <QRegularExpression>

namespace {

bool IsUrl(const QString& argument) {
    // A scheme of two letters or more: "C:" is no scheme, and a file name
    // with a colon later in it is still a file name.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return scheme.match(argument).hasMatch() &&
           (argument.startsWith(QLatin1String("file:")) || argument.contains(QLatin1String("://")));
}

}  // namespace

QList<QUrl> StartFileUrls(const QStringList& arguments, const QString& workingFolder) {
    const QDir folder(workingFolder);
    QList<QUrl> urls;
    bool optionsEnded = false;
    for (const QString& argument : arguments) {
        if (argument.isEmpty()) continue;
        if (!optionsEnded && argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        if (!optionsEnded && argument.startsWith(QLatin1Char('-'))) continue;
        if (IsUrl(argument))
            urls << QUrl(argument);
        else
            urls << QUrl::fromLocalFile(QDir::cleanPath(folder.absoluteFilePath(argument)));
    }
    return urls;
}
