/*
 * Splits log.txt on CRLF, skips empty lines and keeps what follows each line's first '|'; a line
 * without one is kept whole.
 */
#include "LogMessages.h"

#include "FileBytes.h"

QStringList LogMessages(const QString& appFolder) {
    QStringList messages;
    for (const QString& line : QString::fromUtf8(ReadFileBytes(appFolder + "log.txt")).split("\r\n"))
        if (!line.isEmpty()) messages << line.mid(line.indexOf('|') + 1);
    return messages;
}
