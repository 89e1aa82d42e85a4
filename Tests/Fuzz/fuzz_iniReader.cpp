// Fuzzes the INI reader: any bytes as a file on disk, every read operation on
// it, and the writes on the lines read, checking what must always hold.
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

#include "Common/IniFile32.h"
#include "Common/PlatformErrors.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

// Lines as the class holds them never contain a line end, so writing them
// and reading them back gives the same lines.
void RequireStableLines(const QByteArrayList& lines) {
    Require(TIniFile32::SplitLines(TIniFile32::JoinLines(lines)) == lines);
}

bool Trimmed(const QByteArray& text) {
    return text.isEmpty() ||
           (static_cast<unsigned char>(text.front()) > 32 && static_cast<unsigned char>(text.back()) > 32);
}

// Section, key and value for the writes, cut from the input itself.
struct WriteArguments {
    QString section, key, value;
};
WriteArguments ArgumentsFrom(const QByteArray& data) {
    const qsizetype third = data.size() / 3;
    return {QString::fromUtf8(data.left(third)), QString::fromUtf8(data.mid(third, third)),
            QString::fromUtf8(data.mid(2 * third))};
}

// Every read operation, on a bounded number of the sections and keys the
// file holds, so that a file of many tiny lines stays quick.
void ReadEverything(const TIniFile32& ini) {
    constexpr qsizetype most = 16;
    QStringList sections;
    ini.ReadSections(&sections);
    sections.removeDuplicates();
    QStringList keys;
    for (const QByteArray& line : ini.Lines) {
        if (keys.size() == most) break;
        if (line.contains('=')) keys.append(QString::fromUtf8(line.left(line.indexOf('=')).trimmed()));
    }
    keys.removeDuplicates();
    for (const QString& section : sections.mid(0, most)) {
        for (const QString& key : keys) {
            ini.ReadString(section, key, QStringLiteral("default"));
            ini.ReadInteger(section, key, 7);
        }
    }
}

// A key line written into a section must read back, unless the text could
// not survive the syntax (an "=" in the key, blanks the reader trims, an
// empty value, a key line that looks like a header).
void WriteThenRead(TIniFile32& ini, const WriteArguments& args) {
    const QByteArray key = args.key.toUtf8(), value = args.value.toUtf8();
    const QByteArray keyLine = key + '=' + value;
    try {
        ini.WriteString(args.section, args.key, args.value);
    } catch (const EFCreateError&) {
        // Expected: the file lies in a folder that does not exist.
    }
    RequireStableLines(ini.Lines);
    const QString all = args.section + args.key + args.value;
    const bool lineBreak = all.contains(u'\r') || all.contains(u'\n');
    const bool readable = !key.isEmpty() && !value.isEmpty() && !key.contains('=') && Trimmed(key) &&
                          Trimmed(value) && !lineBreak && !(keyLine.startsWith('[') && keyLine.endsWith(']'));
    if (readable) Require(ini.ReadString(args.section, args.key, QString()) == args.value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    static QTemporaryDir folder;
    static const QString path = folder.filePath(QStringLiteral("Fuzz.ini"));
    static const QString unwritable = folder.filePath(QStringLiteral("Missing/Fuzz.ini"));
    const QByteArray data(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size()) std::abort();
    }

    TIniFile32 ini(path);
    RequireStableLines(ini.Lines);
    ReadEverything(ini);

    // The writes act on the lines just read; saving fails on purpose, so the
    // run stays in memory and the changed lines are kept.
    ini.FileName = unwritable;
    const WriteArguments args = ArgumentsFrom(data);
    WriteThenRead(ini, args);
    try {
        ini.WriteInteger(args.section, args.key, static_cast<int32_t>(size));
    } catch (const EFCreateError&) {
    }
    try {
        ini.EraseSection(args.section);
    } catch (const EFCreateError&) {
    }
    RequireStableLines(ini.Lines);
    ReadEverything(ini);
    return 0;
}
