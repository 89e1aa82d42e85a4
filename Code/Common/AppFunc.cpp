// TAppFunc: the program folder and the append-only log beside the executable.
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTime>

#include "Common/PlatformErrors.h"
#include "Common/UtilityObjects.h"

namespace {

// Set by tests so that each one owns its Config/, log.txt and outputs.
QString& AppFolderOverride() {
    static QString folder;
    return folder;
}

QString AsFolder(const QString& path) {
    QString folder = QDir(path).absolutePath();
    if (!folder.endsWith(u'/')) folder += u'/';
    return folder;
}

// The locale's long time format carries a time-zone field on Linux; the log
// line wants the clock time alone.
QString WithoutTimeZone(const QString& format) {
    QString result;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == u'\'') quoted = !quoted;
        if (!quoted && c == u't') {
            while (!result.isEmpty() && result.back().isSpace()) result.chop(1);
            continue;
        }
        result.append(c);
    }
    return result;
}

}  // namespace

void TAppFunc::SetAppFolder(const QString& folder) {
    AppFolderOverride() = folder.isEmpty() ? QString() : AsFolder(folder);
}

QString TAppFunc::AppFolder() const {
    if (!AppFolderOverride().isEmpty()) return AppFolderOverride();
    const QString fromEnvironment = qEnvironmentVariable("MOVARIN_APP_FOLDER");
    if (!fromEnvironment.isEmpty()) return AsFolder(fromEnvironment);
    if (QCoreApplication::instance()) return AsFolder(QCoreApplication::applicationDirPath());
    return AsFolder(QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).path());
}

void TAppFunc::WriteLog(const QString& message) const {
    const QString path = AppFolder() + QLatin1String("log.txt");
    const QLocale locale = QLocale::system();
    const QString date = locale.toString(QDate::currentDate(), QLocale::ShortFormat);
    const QString time =
        locale.toString(QTime::currentTime(), WithoutTimeZone(locale.timeFormat(QLocale::LongFormat)));
    const QByteArray line =
        (QLatin1String("Norvane ") + date + u' ' + time + u'|' + message + QLatin1String("\r\n")).toUtf8();

    // Opened and closed for every line, so each line is in the file when we return.
    QFile file(path);
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered) &&
                   file.write(line) == line.size();
    file.close();
    written = written && file.error() == QFileDevice::NoError;
    if (!written)
        throw EInOutError(QStringLiteral("Cannot write to \"%1\". %2").arg(path, file.errorString()));
}
