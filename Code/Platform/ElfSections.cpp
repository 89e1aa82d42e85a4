/*
 * Finds one named section in an ELF file by reading only what it needs. The identification bytes
 * choose the 32- or 64-bit Layout and the byte order. The header then gives the section table,
 * which is read whole. Entry namesIndex locates the table of section names, and each entry's name
 * is looked up in it until one matches. Every read goes through ReadAt, which keeps it inside the
 * file and under LargestSection, and every failure gives an empty array.
 */
#include "Platform/ElfSections.h"

#include <QFile>

namespace {

// Sections are small; anything larger than this is not what we look for.
constexpr qint64 LargestSection = 1 << 20;
constexpr quint32 NoBitsSection = 8;  // SHT_NOBITS: occupies no file space

// Fixed-width fields in the file's own byte order, read from a header that has
// already been checked to be long enough.
class FieldReader {
public:
    FieldReader(const QByteArray& bytes, bool bigEndian) : bytes(bytes), bigEndian(bigEndian) {}
    // An offset beyond the bytes reads as 0 rather than failing.
    quint64 at(qsizetype offset, int width) const {
        if (offset < 0 || offset + width > bytes.size()) return 0;
        quint64 value = 0;
        for (int i = 0; i < width; ++i) {
            // Little-endian bytes are read from last to first so that the most significant byte is
            // shifted in first: bytes 34 12 at width 2 give 0x1234.
            const quint64 byte = static_cast<quint8>(bytes.at(offset + (bigEndian ? i : width - 1 - i)));
            value = (value << 8) | byte;
        }
        return value;
    }

private:
    // Only a reference is held, so the array must outlive the reader; both readers below sit
    // beside their arrays.
    const QByteArray& bytes;
    bool bigEndian;
};

// Where the fields lie in the 32-bit and the 64-bit layout.
struct Layout {
    int word;  // width of an address or offset
    qsizetype sectionTableOffset, entrySize, entryCount, namesIndex;
    qsizetype nameField, typeField, offsetField, sizeField;
    qsizetype headerSize, entryMinimum;
};
constexpr Layout Elf32{4, 0x20, 0x2E, 0x30, 0x32, 0x00, 0x04, 0x10, 0x14, 0x34, 0x28};
constexpr Layout Elf64{8, 0x28, 0x3A, 0x3C, 0x3E, 0x00, 0x04, 0x18, 0x20, 0x40, 0x40};

QByteArray ReadAt(QFile& file, quint64 offset, quint64 size) {
    // The offset is compared with the file size first, so the subtraction that follows cannot
    // wrap.
    if (size > static_cast<quint64>(LargestSection) || offset > static_cast<quint64>(file.size()) ||
        size > static_cast<quint64>(file.size()) - offset)
        return QByteArray();
    if (!file.seek(static_cast<qint64>(offset))) return QByteArray();
    const QByteArray bytes = file.read(static_cast<qint64>(size));
    // A short read counts as failure.
    return bytes.size() == static_cast<qsizetype>(size) ? bytes : QByteArray();
}

struct Section {
    quint32 nameOffset = 0;
    quint32 type = 0;
    quint64 offset = 0;
    quint64 size = 0;
};

}  // namespace

QByteArray ReadElfSection(const QString& path, const QByteArray& name) {
    QFile file(path);
    if (name.isEmpty() || !file.open(QIODevice::ReadOnly)) return QByteArray();
    // This reads up to the 64-bit header size, because a 32-bit file may end after its shorter
    // header.
    const QByteArray header = file.read(Elf64.headerSize);
    if (header.size() < Elf32.headerSize || !header.startsWith("\x7f"
                                                               "ELF"))
        return QByteArray();
    // Per the ELF identification bytes, class 1 means 32-bit and 2 means 64-bit; data 1 means
    // little-endian and 2 means big-endian.
    const char elfClass = header.at(4);
    const char byteOrder = header.at(5);
    if ((elfClass != 1 && elfClass != 2) || (byteOrder != 1 && byteOrder != 2)) return QByteArray();
    const Layout& layout = elfClass == 1 ? Elf32 : Elf64;
    if (header.size() < layout.headerSize) return QByteArray();
    const FieldReader field(header, byteOrder == 2);

    const quint64 tableOffset = field.at(layout.sectionTableOffset, layout.word);
    const quint64 entrySize = field.at(layout.entrySize, 2);
    const quint64 entryCount = field.at(layout.entryCount, 2);
    const quint64 namesIndex = field.at(layout.namesIndex, 2);
    // Requiring namesIndex below entryCount also rejects a file with no sections.
    if (entrySize < static_cast<quint64>(layout.entryMinimum) || namesIndex >= entryCount)
        return QByteArray();
    // Both factors come from 2-byte fields, so the product fits comfortably. A table over
    // LargestSection reads as empty.
    const QByteArray table = ReadAt(file, tableOffset, entrySize * entryCount);
    if (table.isEmpty()) return QByteArray();
    const FieldReader entries(table, byteOrder == 2);
    const auto sectionAt = [&](quint64 index) {
        // Because index stays below entryCount and entrySize is at least entryMinimum, every field
        // read below lies inside the table.
        const qsizetype base = static_cast<qsizetype>(index * entrySize);
        return Section{static_cast<quint32>(entries.at(base + layout.nameField, 4)),
                       static_cast<quint32>(entries.at(base + layout.typeField, 4)),
                       entries.at(base + layout.offsetField, layout.word),
                       entries.at(base + layout.sizeField, layout.word)};
    };

    const Section names = sectionAt(namesIndex);
    // If the names cannot be read, the table is empty and every entry is skipped.
    const QByteArray nameTable = ReadAt(file, names.offset, names.size);
    for (quint64 index = 0; index < entryCount; ++index) {
        const Section section = sectionAt(index);
        if (section.nameOffset >= static_cast<quint64>(nameTable.size())) continue;
        // A name runs to the first NUL after its offset; an entry without one is skipped.
        const qsizetype end = nameTable.indexOf('\0', section.nameOffset);
        if (end < 0 || nameTable.mid(section.nameOffset, end - section.nameOffset) != name) continue;
        // A no-bits section has no bytes in the file, so nothing is read at its offset. The search
        // ends at the first entry with a matching name.
        if (section.type == NoBitsSection) return QByteArray();
        return ReadAt(file, section.offset, section.size);
    }
    return QByteArray();
}
