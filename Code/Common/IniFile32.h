#pragma once
// TIniFile32: the INI reader and writer for the program's settings and
// profile files. The whole file is held as lines; lookups scan them, and
// every change writes the whole file back at once, through a temporary file
// beside it that is then renamed over it, so a failed write never leaves a
// half-written file behind.
//
// Lines are kept as the file's own bytes, so lines the class does not
// change are written back byte for byte, whatever their encoding. Texts
// handed in and out are UTF-8.
#include <QByteArrayList>
#include <QString>
#include <QStringList>
#include <cstdint>

class TIniFile32 {
public:
    // Loads the file when one exists at the path; a missing file is no error.
    // Raises EFOpenError when an existing file cannot be read.
    explicit TIniFile32(const QString& fileName);
    TIniFile32(const TIniFile32&) = delete;
    TIniFile32& operator=(const TIniFile32&) = delete;

    // The names of all section headers, in file order, duplicates included.
    // Raises EAssertionFailed when no target list is given.
    void ReadSections(QStringList* strings) const;
    QString ReadString(const QString& section, const QString& key, const QString& defaultValue) const;
    // Decimal with an optional sign, or hexadecimal after "0x"; the default
    // when the stored text is missing, empty or not such a 32-bit number.
    int32_t ReadInteger(const QString& section, const QString& key, int32_t defaultValue) const;

    // Each of these writes the whole file; they raise EFCreateError when it
    // cannot be written (the old file then stays as it was).
    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, int32_t value);
    // Writes the file only when the section was found.
    void EraseSection(const QString& section);

    // The file's text cut into lines at every CR LF, lone CR and lone LF; a
    // final line end adds no empty line.
    static QByteArrayList SplitLines(const QByteArray& text);
    // The text written to disk: every line followed by CR LF.
    static QByteArray JoinLines(const QByteArrayList& lines);

    QString FileName;
    QByteArrayList Lines;

private:
    qsizetype IndexOfSection(const QString& section) const;
    static bool IsSectionLine(const QByteArray& line);
    static QByteArray KeyOfLine(const QByteArray& line);
    static QByteArray ValueOfLine(const QByteArray& line);
    void UpdateFile();
};
