#pragma once
// One command-line text to an argument vector and back. The encoder command
// line is one text (it is logged and shown as such), but the encoder is started
// from an argument vector, never through a shell, so the quoting below must
// bring back every legal Linux file name exactly: blanks, double quotes,
// backslashes, "$", a leading "-" and any UTF-8 text included.
//
// The rules are the classic ones of Windows command lines:
// - arguments are separated by blanks (space or tab) outside double quotes;
// - a double quote toggles the quoted state and is not part of the argument;
// - backslashes are literal unless they precede a double quote: 2n backslashes
//   and a quote give n backslashes and a toggling quote, 2n+1 backslashes and a
//   quote give n backslashes and a literal quote.
#include <QString>
#include <QStringList>

// The arguments of `line`, every one by the rules above.
QStringList SplitCommandLine(const QString& line);

// `argument` in double quotes, escaped so that SplitCommandLine gives it back
// unchanged. A text without double quotes and without backslashes before the
// closing quote is simply enclosed in double quotes.
QString QuoteArgument(const QString& argument);

// The argument vector of an encoder command line, whose executable path comes
// first and unquoted: the executable is the shortest blank-separated prefix of
// the line that names an existing executable file (so a program folder with
// blanks in its path works); when none does, it is the text up to the first
// blank. A line that starts with a double quote names its executable up to the
// next double quote. The rest of the line is split by SplitCommandLine.
QStringList SplitEncoderCommand(const QString& line);
