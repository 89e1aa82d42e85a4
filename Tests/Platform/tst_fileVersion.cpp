// Reading the FileVersion back out of executables: ones the build made with
// various versions, hand-built ELF files of every class and byte order, and
// files that are no ELF file or are cut short.
#include <QTemporaryDir>
#include <QtTest>

#include "FileBytes.h"
#include "Platform/ElfSections.h"
#include "Shell/ProductIdentity.h"

namespace {

// An ELF file with a null section, the section `name` holding `content`, and
// the section-name table, in the class and byte order asked for.
QByteArray BuildElf(bool wide, bool bigEndian, const QByteArray& name, const QByteArray& content,
                    quint32 type = 1) {
    // Field widths and offsets follow the ELF header and section-header layouts of the chosen
    // class: 64-bit files use 8-byte addresses, a 64-byte header and 64-byte entries; 32-bit ones
    // use 4, 52 and 40.
    const int word = wide ? 8 : 4;
    const int headerSize = wide ? 64 : 52;
    const int entrySize = wide ? 64 : 40;
    // The table starts with a zero byte so that name offset 0 means no name; .shstrtab then sits
    // at offset 1 and `name` at offset 11, the numbers the section entries below use.
    QByteArray names = QByteArray(1, '\0') + ".shstrtab" + '\0' + name + '\0';
    const int contentOffset = headerSize;
    const int namesOffset = contentOffset + content.size();
    // Content, names and the section table follow the header back to back: a 64-bit file holding
    // eight content bytes and the name .fileversion puts the names at 72, the table at 96, and
    // ends at 288.
    const int tableOffset = namesOffset + names.size();
    // Zero-filled, so entry 0 stays the null section and every field not set below reads as zero.
    QByteArray file(tableOffset + 3 * entrySize, '\0');
    // Writes the low `width` bytes of `value`, lowest first or highest first by byte order: 0x0102
    // in two big-endian bytes gives 01 02.
    const auto put = [&](int offset, quint64 value, int width) {
        for (int i = 0; i < width; ++i)
            file[offset + (bigEndian ? width - 1 - i : i)] = static_cast<char>((value >> (8 * i)) & 0xff);
    };
    file.replace(0, 4,
                 "\x7f"
                 "ELF");
    // Identification bytes: class (1 for 32-bit, 2 for 64-bit), byte order (1 little, 2 big), then
    // ELF version 1.
    file[4] = wide ? 2 : 1;
    file[5] = bigEndian ? 2 : 1;
    file[6] = 1;
    // Header fields: where the section table starts, the size of one entry, three entries, and
    // index 2 as the section-name table.
    put(wide ? 0x28 : 0x20, tableOffset, word);
    put(wide ? 0x3A : 0x2E, entrySize, 2);
    put(wide ? 0x3C : 0x30, 3, 2);
    put(wide ? 0x3E : 0x32, 2, 2);
    file.replace(contentOffset, content.size(), content);
    file.replace(namesOffset, names.size(), names);
    const auto section = [&](int index, quint32 nameOffset, quint32 sectionType, quint64 offset,
                             quint64 size) {
        const int base = tableOffset + index * entrySize;
        put(base, nameOffset, 4);
        put(base + 4, sectionType, 4);
        put(base + (wide ? 0x18 : 0x10), offset, word);
        put(base + (wide ? 0x20 : 0x14), size, word);
    };
    // Type 1, SHT_PROGBITS, unless the caller asks for another; the names table gets type 3,
    // SHT_STRTAB.
    section(1, 11, type, contentOffset, content.size());
    section(2, 1, 3, namesOffset, names.size());
    return file;
}

}  // namespace

class FileVersionTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder;

    // Gives the written file's path, or the empty text when it could not be written.
    QString Write(const QString& name, const QByteArray& bytes) {
        const QString path = folder.filePath(name);
        return WriteFileBytes(path, bytes) ? path : QString();
    }

private Q_SLOTS:
    void builtExecutables_data() {
        QTest::addColumn<QString>("sample");
        QTest::addColumn<QString>("version");
        // The expected versions keep the first two parts of the FileVersion, or the only one there
        // is.
        QTest::newRow("1.4.0.3") << "fileversion_1_4_0_3"
                                 << "1.4";
        QTest::newRow("parts are text, not numbers") << "fileversion_2_10_7_1"
                                                     << "2.10";
        QTest::newRow("one part") << "fileversion_7"
                                  << "7";
        QTest::newRow("empty parts skipped") << "fileversion_dots"
                                             << "3.5";
        QTest::newRow("no FileVersion") << "fileversion_none"
                                        << "";
    }

    void builtExecutables() {
        QFETCH(QString, sample);
        QFETCH(QString, version);
        const QString path = QStringLiteral(SAMPLE_DIR "/") + sample;
        QVERIFY(QFile::exists(path));
        QCOMPARE(ReadFileVersion(path), version);
    }

    void everyClassAndByteOrder_data() {
        QTest::addColumn<bool>("wide");
        QTest::addColumn<bool>("bigEndian");
        QTest::newRow("64-bit little-endian") << true << false;
        QTest::newRow("64-bit big-endian") << true << true;
        QTest::newRow("32-bit little-endian") << false << false;
        QTest::newRow("32-bit big-endian") << false << true;
    }

    void everyClassAndByteOrder() {
        QFETCH(bool, wide);
        QFETCH(bool, bigEndian);
        const QString path =
            Write("sample", BuildElf(wide, bigEndian, ".fileversion", QByteArray("3.2.1.0", 8)));
        QCOMPARE(ReadFileVersion(path), QString("3.2"));
        // Skips the names table's leading zero byte.
        QCOMPARE(ReadElfSection(path, ".shstrtab").mid(1, 9), QByteArray(".shstrtab"));
        QCOMPARE(ReadElfSection(path, ".other"), QByteArray());
    }

    void nothingToReadGivesTheEmptyText() {
        const QByteArray good = BuildElf(true, false, ".fileversion", "1.4.0.3");
        // Every length that is a multiple of 7 and shorter than the whole file, starting from the
        // empty file.
        for (qsizetype length = 0; length < good.size(); length += 7)
            QCOMPARE(ReadFileVersion(Write("cut", good.left(length))), QString());
        // Type 8, SHT_NOBITS: a section that has a size but no bytes in the file.
        QCOMPARE(ReadFileVersion(Write("nobits", BuildElf(true, false, ".fileversion", "1.4", 8))),
                 QString());
        QCOMPARE(ReadFileVersion(Write("text", "FileVersion 1.4.0.3\n")), QString());
        QCOMPARE(ReadFileVersion(folder.filePath("missing")), QString());
        QByteArray wrongTable = good;
        wrongTable[0x3E] = 9;  // names table index past the last section
        QCOMPARE(ReadFileVersion(Write("wrong-table", wrongTable)), QString());
    }
};

QTEST_GUILESS_MAIN(FileVersionTest)
#include "tst_fileVersion.moc"
