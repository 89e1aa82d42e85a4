#include "Common/IniFile32.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <optional>

#include "Common/PlatformErrors.h"

namespace {

// Trimming removes blanks and control characters, every code of 32 or less.
QByteArray Trim(const QByteArray& text) {
    qsizetype first = 0, last = text.size();
    while (first < last && static_cast<unsigned char>(text[first]) <= 32) ++first;
    while (last > first && static_cast<unsigned char>(text[last - 1]) <= 32) --last;
    return text.mid(first, last - first);
}

bool IsDecimalDigit(char c) {
    return c >= '0' && c <= '9';
}

std::optional<int32_t> ParseInt32(const QByteArray& text) {
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        // Up to 32 bits of hexadecimal, read as two's complement: 0xFFFFFFFF is -1.
        uint64_t value = 0;
        for (qsizetype i = 2; i < text.size(); ++i) {
            const char c = text[i];
            int digit = 0;
            if (IsDecimalDigit(c))
                digit = c - '0';
            else if (c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            else
                return std::nullopt;
            value = value * 16 + digit;
            if (value > 0xFFFFFFFFu) return std::nullopt;
        }
        return static_cast<int32_t>(static_cast<uint32_t>(value));
    }
    qsizetype i = 0;
    const bool negative = !text.isEmpty() && text[0] == '-';
    if (!text.isEmpty() && (text[0] == '-' || text[0] == '+')) ++i;
    if (i == text.size()) return std::nullopt;
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (!IsDecimalDigit(text[i])) return std::nullopt;
        value = value * 10 + (text[i] - '0');
        if (value > int64_t(INT32_MAX) + 1) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(value);
}

// The syntax has no escaping: a line break inside a stored text would end its
// line and could smuggle in keys or sections of its own.
bool HoldsLineBreak(const QString& text) {
    return text.contains(u'\r') || text.contains(u'\n');
}

}  // namespace

TIniFile32::TIniFile32(const QString& fileName) : FileName(fileName) {
    // Only a regular file counts: a folder or a pipe at the path reads as no file.
    if (!QFileInfo(fileName).isFile()) return;
    QFile file(fileName);
    QByteArray text;
    if (file.open(QIODevice::ReadOnly)) text = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw EFOpenError(QStringLiteral("Cannot open file \"%1\". %2").arg(fileName, file.errorString()));
    Lines = SplitLines(text);
}

QByteArrayList TIniFile32::SplitLines(const QByteArray& text) {
    QByteArrayList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.append(text.mid(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.append(text.mid(start));
    return lines;
}

QByteArray TIniFile32::JoinLines(const QByteArrayList& lines) {
    QByteArray text;
    for (const QByteArray& line : lines) text += line + "\r\n";
    return text;
}

bool TIniFile32::IsSectionLine(const QByteArray& line) {
    const QByteArray trimmed = Trim(line);
    return !trimmed.isEmpty() && trimmed.front() == '[' && trimmed.back() == ']';
}

QByteArray TIniFile32::KeyOfLine(const QByteArray& line) {
    const qsizetype equals = line.indexOf('=');
    return equals < 0 ? QByteArray() : Trim(line.left(equals));
}

QByteArray TIniFile32::ValueOfLine(const QByteArray& line) {
    const qsizetype equals = line.indexOf('=');
    return equals < 0 ? QByteArray() : Trim(line.mid(equals + 1));
}

qsizetype TIniFile32::IndexOfSection(const QString& section) const {
    // Whole, untrimmed lines: a header with blanks around its brackets is
    // listed by ReadSections but never found by name.
    const QString header = u'[' + section + u']';
    for (qsizetype i = 0; i < Lines.size(); ++i) {
        const QByteArray& line = Lines[i];
        if (line.startsWith('[') && line.endsWith(']') &&
            QString::fromUtf8(line).compare(header, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void TIniFile32::ReadSections(QStringList* strings) const {
    if (!strings)
        throw EAssertionFailed(
            QStringLiteral("Param Strings must be assigned (IniFile32.cpp, line %1)").arg(__LINE__));
    strings->clear();
    for (const QByteArray& line : Lines) {
        if (!IsSectionLine(line)) continue;
        const QByteArray trimmed = Trim(line);
        strings->append(QString::fromUtf8(Trim(trimmed.mid(1, trimmed.size() - 2))));
    }
}

QString TIniFile32::ReadString(const QString& section, const QString& key,
                               const QString& defaultValue) const {
    // An empty key would match blank lines and lines without "="; it never finds a value.
    if (key.isEmpty()) return defaultValue;
    const qsizetype header = IndexOfSection(section);
    if (header < 0) return defaultValue;
    const QByteArray wanted = key.toUtf8();
    for (qsizetype i = header + 1; i < Lines.size() && !IsSectionLine(Lines[i]); ++i) {
        if (KeyOfLine(Lines[i]) != wanted) continue;
        const QByteArray value = ValueOfLine(Lines[i]);
        return value.isEmpty() ? defaultValue : QString::fromUtf8(value);
    }
    return defaultValue;
}

int32_t TIniFile32::ReadInteger(const QString& section, const QString& key, int32_t defaultValue) const {
    return ParseInt32(ReadString(section, key, QString()).toUtf8()).value_or(defaultValue);
}

void TIniFile32::WriteString(const QString& section, const QString& key, const QString& value) {
    if (HoldsLineBreak(section) || HoldsLineBreak(key) || HoldsLineBreak(value))
        throw EFCreateError(
            QStringLiteral("Cannot create file \"%1\". %2")
                .arg(FileName, QStringLiteral("A line break cannot be stored in an INI file.")));
    const QByteArray wanted = key.toUtf8();
    const QByteArray keyLine = wanted + '=' + value.toUtf8();
    const qsizetype header = IndexOfSection(section);
    if (header < 0) {
        // A new section goes to the end, after one empty line.
        Lines.append(QByteArray());
        Lines.append((u'[' + section + u']').toUtf8());
        if (!key.isEmpty()) Lines.append(keyLine);
    } else {
        qsizetype i = header + 1;
        while (i < Lines.size() && !IsSectionLine(Lines[i]) && KeyOfLine(Lines[i]) != wanted) ++i;
        const bool found = i < Lines.size() && !IsSectionLine(Lines[i]);
        if (!key.isEmpty()) {
            if (found)
                Lines[i] = keyLine;
            else
                Lines.insert(i, keyLine);
        }
    }
    UpdateFile();
}

void TIniFile32::WriteInteger(const QString& section, const QString& key, int32_t value) {
    WriteString(section, key, QString::number(value));
}

void TIniFile32::EraseSection(const QString& section) {
    const qsizetype header = IndexOfSection(section);
    if (header < 0) return;
    qsizetype end = header + 1;
    while (end < Lines.size() && !IsSectionLine(Lines[end])) ++end;
    Lines.erase(Lines.begin() + header, Lines.begin() + end);
    if (header > 0) Lines.insert(header, QByteArray());
    UpdateFile();
}

void TIniFile32::UpdateFile() {
    // QSaveFile writes a temporary file in the same folder, syncs it and
    // renames it over the target, keeping the target's permissions and
    // following a symbolic link to the real file. Unbuffered, so that a short
    // write shows: a full disk takes the first part and refuses the rest, and
    // it is the refused write that tells why. Without a commit the temporary
    // file is removed and the old file stays as it was.
    const QByteArray text = JoinLines(Lines);
    QSaveFile file(FileName);
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        qsizetype written = 0;
        while (written < text.size()) {
            const qint64 chunk = file.write(text.constData() + written, text.size() - written);
            if (chunk <= 0) break;
            written += chunk;
        }
        if (written == text.size() && file.commit()) return;
    }
    throw EFCreateError(QStringLiteral("Cannot create file \"%1\". %2").arg(FileName, file.errorString()));
}
