/*
 * Turns command-line text into arguments and back: SplitCommandLine reads the quoting rules the
 * header lists, QuoteArgument writes text those rules give back unchanged, and SplitEncoderCommand
 * first takes off a leading executable path that may hold blanks. Only the encoder split looks at
 * the file system.
 */
#include "Engine/CommandLineSplitter.h"

#include <QFileInfo>

namespace {

bool IsBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

// Only a regular file with execute permission counts, so a folder that matches a prefix does not
// end the executable path.
bool IsExecutableFile(const QString& path) {
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

}  // namespace

QStringList SplitCommandLine(const QString& line) {
    QStringList arguments;
    QString current;
    bool inArgument = false;  // also true for an argument that is only ""
    bool quoted = false;
    qsizetype backslashes = 0;
    for (const QChar c : line) {
        // A backslash is held back, since only the next character tells whether it is literal; it
        // already starts an argument.
        if (c == u'\\') {
            ++backslashes;
            inArgument = true;
            continue;
        }
        if (c == u'"') {
            // Example: a\\\"b holds three backslashes before the quote, giving one backslash and a
            // literal quote, so it reads as a\"b.
            current.append(QString(backslashes / 2, u'\\'));
            if (backslashes % 2 == 1)
                current.append(u'"');
            else
                quoted = !quoted;
            backslashes = 0;
            inArgument = true;
            continue;
        }
        // Any other character makes the held run literal, every backslash of it.
        current.append(QString(backslashes, u'\\'));
        backslashes = 0;
        if (IsBlank(c) && !quoted) {
            if (inArgument) arguments.append(current);
            current.clear();
            inArgument = false;
            continue;
        }
        current.append(c);
        inArgument = true;
    }
    current.append(QString(backslashes, u'\\'));
    if (inArgument) arguments.append(current);
    return arguments;
}

QString QuoteArgument(const QString& argument) {
    QString quoted(u'"');
    qsizetype backslashes = 0;
    for (const QChar c : argument) {
        if (c == u'\\') {
            ++backslashes;
        } else if (c == u'"') {
            // Double the run before the quote and escape the quote itself.
            quoted.append(QString(backslashes + 1, u'\\'));
            backslashes = 0;
        } else {
            backslashes = 0;
        }
        quoted.append(c);
    }
    // A run that ends the argument stands before the closing quote.
    quoted.append(QString(backslashes, u'\\'));
    quoted.append(u'"');
    return quoted;
}

QStringList SplitEncoderCommand(const QString& line) {
    qsizetype start = 0;
    while (start < line.size() && IsBlank(line.at(start))) ++start;
    if (start == line.size()) return {};

    QString executable;
    qsizetype rest = line.size();
    // Without a closing quote the whole rest of the line is the executable and no argument
    // follows.
    if (line.at(start) == u'"') {
        const qsizetype close = line.indexOf(u'"', start + 1);
        executable = line.mid(start + 1, close < 0 ? -1 : close - start - 1);
        rest = close < 0 ? line.size() : close + 1;
    } else {
        qsizetype firstEnd = -1;  // end of the first blank-separated word
        qsizetype end = -1;
        // i runs one past the end, so the line's end is a boundary too, and each word end tests
        // the prefix up to it: for /opt/my app/encx -i x, with /opt/my no executable file, the
        // second test matches.
        for (qsizetype i = start + 1; i <= line.size(); ++i) {
            const bool boundary = i == line.size() || IsBlank(line.at(i));
            // A run of blanks ends one candidate only.
            if (!boundary || IsBlank(line.at(i - 1))) continue;
            if (firstEnd < 0) firstEnd = i;
            if (IsExecutableFile(line.mid(start, i - start))) {
                end = i;
                break;
            }
        }
        // With no executable prefix, only the first word is the executable and the later words
        // stay in the rest.
        rest = end < 0 ? firstEnd : end;
        executable = line.mid(start, rest - start);
    }
    QStringList arguments = SplitCommandLine(line.mid(rest));
    arguments.prepend(executable);
    return arguments;
}
