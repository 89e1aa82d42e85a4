/*
 * Writes the one-line source script: ScriptLine puts the unchanged path into the line, and
 * WriteSourceScript stores it in UTF-8 with CR LF, raising EFCreateError when opening, writing or
 * flushing fails.
 */
#include "Engine/CommandTemplate.h"

#include <QFile>

#include "Common/PlatformErrors.h"

QString ScriptLine(const QString& sourcePath) {
    return "DirectShowSource(\"" + sourcePath + "\", fps=29.9700898503294, convertfps=true)";
}

void WriteSourceScript(const QString& scriptPath, const QString& sourcePath) {
    QFile script(scriptPath);
    const QByteArray content = (ScriptLine(sourcePath) + "\r\n").toUtf8();
    if (!script.open(QIODevice::WriteOnly | QIODevice::Truncate) || script.write(content) != content.size() ||
        !script.flush())
        throw EFCreateError(QString("Cannot create file \"%1\". %2").arg(scriptPath, script.errorString()));
}
