// TIniFile32: reading, writing, erasing, the line and case rules, and the
// atomic write that leaves the old file whole when writing fails.
#include <sys/resource.h>
#include <QtTest>
#include <csignal>

#include "Common/IniFile32.h"
#include "Common/PlatformErrors.h"
#include "FileBytes.h"
#include "TempAppFolder.h"
#include "UnprivilegedRun.h"

namespace {

// Lowers the largest file this process may write, so that writing a bigger
// file fails as on a full disk (also for root, whom permissions do not stop).
class FileSizeLimit {
public:
    // Saves the current limit, ignores SIGXFSZ so an oversized write fails with an error instead
    // of ending the process, then lowers only the soft limit; the hard limit is untouched, so the
    // destructor may raise the soft one back.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved);
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = saved;
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    // Restores the limit before the handler, so SIGXFSZ stays ignored for as long as the limit is
    // lowered.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
    }

private:
    // The limits found at construction, put back on destruction.
    rlimit saved{};
    // The SIGXFSZ handler in place before construction, restored by the destructor.
    void (*previousHandler)(int);
};

}  // namespace

class IniFileTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TempAppFolder> folder;
    // The ini path inside the current test's own temporary folder.
    QString path;

private Q_SLOTS:
    // Runs before every test function, so each one starts with a fresh folder and no file at path.
    void init() {
        folder = std::make_unique<TempAppFolder>();
        path = folder->filePath("Config/Test.ini");
    }
    // Runs after every test function and drops the folder made by init.
    void cleanup() { folder.reset(); }

    // A new file starts with an empty line, then the header and the key, with CR LF after every
    // line including the last.
    void firstWriteCreatesTheFile() {
        {
            TIniFile32 ini(path);
            QVERIFY(ini.Lines.isEmpty());
            QVERIFY(!QFile::exists(path));  // reading creates nothing
            QCOMPARE(ini.ReadString("count", "count", "none"), QStringLiteral("none"));
            ini.WriteInteger("count", "count", 1);
        }
        QCOMPARE(ReadFileBytes(path), QByteArray("\r\n[count]\r\ncount=1\r\n"));
        QCOMPARE(TIniFile32(path).ReadInteger("count", "count", 0), 1);
    }

    // Rewriting a key drops the blanks around key and value, so "  a  =  1" becomes "a=9", and
    // section names match without case, so "a" finds [A].
    void replacesInPlaceAndInsertsBeforeTheNextHeader() {
        QVERIFY(WriteFileBytes(path, "[A]\r\n  a  =  1\r\n\r\n[B]\r\nb=2\r\n"));
        TIniFile32 ini(path);
        ini.WriteString("A", "a", "9");
        QCOMPARE(ReadFileBytes(path), QByteArray("[A]\r\na=9\r\n\r\n[B]\r\nb=2\r\n"));
        // A new key goes after the section's last line, here an empty one, just before the next
        // header.
        ini.WriteString("a", "c", "3");
        QCOMPARE(ReadFileBytes(path), QByteArray("[A]\r\na=9\r\n\r\nc=3\r\n[B]\r\nb=2\r\n"));
        ini.WriteString("B", "d", "4");
        QCOMPARE(ReadFileBytes(path), QByteArray("[A]\r\na=9\r\n\r\nc=3\r\n[B]\r\nb=2\r\nd=4\r\n"));
        // A new section is appended after an empty line.
        ini.WriteString("C", "e", "5");
        QCOMPARE(ReadFileBytes(path),
                 QByteArray("[A]\r\na=9\r\n\r\nc=3\r\n[B]\r\nb=2\r\nd=4\r\n\r\n[C]\r\ne=5\r\n"));
        // Two objects on one file do not see each other; each write stores its own lines.
        TIniFile32 stale(path);
        // stale read the file before this write and does not reload, so it still reports 9.
        ini.WriteString("A", "a", "10");
        QCOMPARE(stale.ReadString("A", "a", ""), QStringLiteral("9"));
    }

    // An empty key still creates the section header but writes no key line, and the file is saved
    // again even though its text does not change.
    void emptyKeyWritesNoKeyLine() {
        TIniFile32 ini(path);
        ini.WriteString("S", "", "ignored");
        QCOMPARE(ReadFileBytes(path), QByteArray("\r\n[S]\r\n"));
        ini.WriteString("S", "", "ignored");  // still saved, nothing changed
        QCOMPARE(ReadFileBytes(path), QByteArray("\r\n[S]\r\n"));
        // An empty key is never found, so the default comes back.
        QCOMPARE(ini.ReadString("S", "", "default"), QStringLiteral("default"));
    }

    void readString_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        // Key and value are trimmed and the line splits at its first '=', so the value keeps its
        // own "a=b".
        const QByteArray keyValue = "[Sec]\r\nKey = a=b \r\n";
        QTest::newRow("value holds =") << keyValue << "Sec"
                                       << "Key"
                                       << "a=b";
        QTest::newRow("keys are case-sensitive") << keyValue << "Sec"
                                                 << "key"
                                                 << "default";
        QTest::newRow("sections are not") << keyValue << "SEC"
                                          << "Key"
                                          << "a=b";
        // Case folding covers non-ASCII letters: "öLFILTER" finds [Ölfilter].
        QTest::newRow("non-ASCII section without case") << QByteArray("[Ölfilter]\r\nk=v\r\n") << "öLFILTER"
                                                        << "k"
                                                        << "v";
        QTest::newRow("empty value gives default") << QByteArray("[S]\r\nk=\r\n") << "S"
                                                   << "k"
                                                   << "default";
        // The first k ends the search though its value is empty, so k=2 is never reached and the
        // default comes back.
        QTest::newRow("first match wins, even empty") << QByteArray("[S]\r\nk=\r\nk=2\r\n") << "S"
                                                      << "k"
                                                      << "default";
        QTest::newRow("missing key") << keyValue << "Sec"
                                     << "Other"
                                     << "default";
        QTest::newRow("missing section") << keyValue << "Other"
                                         << "Key"
                                         << "default";
        // A section ends at the next header, so k under [B] is not part of [A].
        QTest::newRow("key of the next section") << QByteArray("[A]\r\n[B]\r\nk=1\r\n") << "A"
                                                 << "k"
                                                 << "default";
        // Lookup needs the bracket in the first column and compares the bracketed text as it
        // stands; ReadSections, by contrast, lists both this header and the next row's as "sec".
        QTest::newRow("blank before bracket not found") << QByteArray(" [sec]\r\nk=1\r\n") << "sec"
                                                        << "k"
                                                        << "default";
        QTest::newRow("blanks inside brackets not found") << QByteArray("[ sec ]\r\nk=1\r\n") << "sec"
                                                          << "k"
                                                          << "default";
        QTest::newRow("blanks inside brackets found as such") << QByteArray("[ sec ]\r\nk=1\r\n") << " sec "
                                                              << "k"
                                                              << "1";
        // Lines before any header belong to no section, not even to the one named by an empty
        // string.
        QTest::newRow("lines before the first header are never read") << QByteArray("k=1\r\n[S]\r\n") << ""
                                                                      << "k"
                                                                      << "default";
        // Every character below the blank, tab, \x01 and \x1f included, is trimmed from both ends
        // of key and value, while the inner blank of "v v" remains.
        QTest::newRow("controls trimmed") << QByteArray("[S]\r\n\t k\x01 =\x1f v v \t\r\n") << "S"
                                          << "k"
                                          << "v v";
        // A lone LF or a lone CR also ends a line, and the last line needs no line end.
        QTest::newRow("lone LF") << QByteArray("[S]\nx=1\nk=2\n") << "S"
                                 << "k"
                                 << "2";
        QTest::newRow("lone CR") << QByteArray("[S]\rx=1\rk=2") << "S"
                                 << "k"
                                 << "2";
        QTest::newRow("empty key never found") << QByteArray("[S]\r\n=v\r\n") << "S"
                                               << ""
                                               << "default";
    }
    // Each row's bytes become the whole file, and any failed lookup returns "default".
    void readString() {
        QFETCH(QByteArray, file);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QVERIFY(WriteFileBytes(path, file));
        QCOMPARE(TIniFile32(path).ReadString(section, key, "default"), value);
    }

    // Decimal values take an optional sign; a 0x or 0X prefix reads up to 32 bits of hex as the
    // int's bit pattern, so 0xFFFFFFFF gives -1; text that does not parse as a whole gives the
    // default -99.
    void readInteger_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("value");
        QTest::newRow("hex") << QByteArray("0x1F") << 31;
        QTest::newRow("hex capital X") << QByteArray("0X1f") << 31;
        QTest::newRow("decimal") << QByteArray("12") << 12;
        QTest::newRow("signed") << QByteArray("-5") << -5;
        QTest::newRow("plus") << QByteArray("+7") << 7;
        QTest::newRow("largest") << QByteArray("2147483647") << 2147483647;
        QTest::newRow("smallest") << QByteArray("-2147483648") << int(-2147483648LL);
        QTest::newRow("hex all ones") << QByteArray("0xFFFFFFFF") << -1;
        QTest::newRow("0x alone") << QByteArray("0x") << -99;
        QTest::newRow("letters") << QByteArray("abc") << -99;
        QTest::newRow("empty") << QByteArray("") << -99;
        // One past the largest int falls back to the default instead of wrapping.
        QTest::newRow("overflow") << QByteArray("2147483648") << -99;
        QTest::newRow("hex overflow") << QByteArray("0x100000000") << -99;
        QTest::newRow("hex with sign") << QByteArray("0x-1") << -99;
        QTest::newRow("fraction") << QByteArray("1.5") << -99;
        QTest::newRow("inner blank") << QByteArray("1 2") << -99;
        QTest::newRow("sign alone") << QByteArray("-") << -99;
    }
    void readInteger() {
        QFETCH(QByteArray, stored);
        QFETCH(int, value);
        QVERIFY(WriteFileBytes(path, "[S]\r\nn=" + stored + "\r\n"));
        QCOMPARE(TIniFile32(path).ReadInteger("S", "n", -99), value);
    }

    // ReadSections clears the list first, dropping "stale", then takes each header in file order,
    // duplicates included; a line counts after trimming, and its name is the text between the
    // outer brackets, trimmed, so " [ sec ] " gives "sec" and "[a]b]" gives "a]b", while "k=[no]"
    // is skipped.
    void readSections() {
        QVERIFY(WriteFileBytes(path, "x\r\n[One]\r\n [ sec ] \r\n[]\r\n[One]\r\nk=[no]\r\n[a]b]\r\n"));
        TIniFile32 ini(path);
        QStringList names{"stale"};
        ini.ReadSections(&names);
        QCOMPARE(names, (QStringList{"One", "sec", "", "One", "a]b"}));
        try {
            // A null list raises EAssertionFailed, whose message names the parameter and then the
            // source file and line.
            ini.ReadSections(nullptr);
            QFAIL("no assertion error");
        } catch (const EAssertionFailed& error) {
            QVERIFY2(error.Message.startsWith("Param Strings must be assigned (IniFile32.cpp, line "),
                     qPrintable(error.Message));
        }
    }

    // A header that is listed but cannot be found by name gets a twin.
    void unfindableHeaderGetsASecondSection() {
        // ReadSections would list this header as "sec", yet lookup by "sec" fails on the blanks,
        // so the write appends a new [sec]; erasing removes only that one, leaving the empty line
        // before it and one more empty line in its header's place.
        QVERIFY(WriteFileBytes(path, "[ sec ]\r\nk=1\r\n"));
        TIniFile32 ini(path);
        ini.WriteString("sec", "k", "2");
        QCOMPARE(ReadFileBytes(path), QByteArray("[ sec ]\r\nk=1\r\n\r\n[sec]\r\nk=2\r\n"));
        ini.EraseSection("sec");
        QCOMPARE(ReadFileBytes(path), QByteArray("[ sec ]\r\nk=1\r\n\r\n\r\n"));
    }

    void eraseSection_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QByteArray>("after");
        // The rows show that a header on the first line vanishes, while any other erased header
        // becomes one empty line; the section's lines up to the next header go with it, so [A],
        // a=1, [B], b=1, an empty line, [C] ends as [A], a=1, an empty line, [C].
        QTest::newRow("only section after empty line")
            << QByteArray("\r\n[A]\r\nA=1\r\n") << "A" << QByteArray("\r\n\r\n");
        QTest::newRow("header on the first line")
            << QByteArray("[A]\r\nA=1\r\n[B]\r\nb=2\r\n") << "a" << QByteArray("[B]\r\nb=2\r\n");
        QTest::newRow("middle section") << QByteArray("[A]\r\na=1\r\n[B]\r\nb=1\r\n\r\n[C]\r\n") << "B"
                                        << QByteArray("[A]\r\na=1\r\n\r\n[C]\r\n");
        // Only the first [A] goes, with its line "1"; the second stays.
        QTest::newRow("first of duplicates")
            << QByteArray("[A]\r\n1\r\n[A]\r\n2\r\n") << "A" << QByteArray("[A]\r\n2\r\n");
        // The file is written back with CR LF, so the LF-ended note gains a CR.
        QTest::newRow("text before the first header kept")
            << QByteArray("note\n[A]\na=1\n") << "A" << QByteArray("note\r\n\r\n");
    }
    void eraseSection() {
        QFETCH(QByteArray, before);
        QFETCH(QString, section);
        QFETCH(QByteArray, after);
        QVERIFY(WriteFileBytes(path, before));
        TIniFile32(path).EraseSection(section);
        QCOMPARE(ReadFileBytes(path), after);
    }

    // Erasing an absent section writes nothing, and erasing from a missing file creates no file.
    void erasingAMissingSectionLeavesTheFileAlone() {
        const QByteArray before = "[A]\nk=1\n";  // LF ends show that nothing was rewritten
        QVERIFY(WriteFileBytes(path, before));
        TIniFile32(path).EraseSection("B");
        QCOMPARE(ReadFileBytes(path), before);
        TIniFile32(folder->filePath("Config/None.ini")).EraseSection("A");
        QVERIFY(!QFile::exists(folder->filePath("Config/None.ini")));
    }

    void untouchedLinesSurviveWrites() {
        // Loose lines, a line before any header and bytes that are not UTF-8
        // all come back as they were; only the line ends become CR LF.
        const QByteArray before =
            "; comment\n\n[S]\rjunk line\r\n  spaced = kept  \n\xff\xfe raw=\x80\n[T]\nt=1";
        QVERIFY(WriteFileBytes(path, before));
        TIniFile32 ini(path);
        // The CR, CR LF and LF ends each close one line, and the unended "t=1" is the eighth.
        QCOMPARE(ini.Lines.size(), 8);
        // new=v lands after the last line of [S], the raw-byte line, and before [T]; every other
        // line is written back byte for byte, now with CR LF.
        ini.WriteString("S", "new", "v");
        QCOMPARE(ReadFileBytes(path),
                 QByteArray("; comment\r\n\r\n[S]\r\njunk line\r\n  spaced = kept  \r\n\xff\xfe raw=\x80\r\n"
                            "new=v\r\n[T]\r\nt=1\r\n"));
    }

    // Text goes through UTF-8 both ways, and "PROFIL GRÖßE" finds the section written as "Profil
    // Größe".
    void nonAsciiRoundTrip() {
        TIniFile32(path).WriteString("Profil Größe", "Name", "Film für Oma – 720p");
        QCOMPARE(TIniFile32(path).ReadString("PROFIL GRÖßE", "Name", ""),
                 QStringLiteral("Film für Oma – 720p"));
    }

    // A line break in a stored text would start a line of its own, so such a
    // write is refused before anything changes.
    void lineBreaksAreRefused_data() {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        // Written as it is, this value would add a second [USRInfo] header with a key of its own.
        QTest::newRow("value LF") << "USRInfo"
                                  << "OutDir"
                                  << "/tmp/a\n[USRInfo]\nSHUTDOWN=1";
        QTest::newRow("value CR") << "USRInfo"
                                  << "OutDir"
                                  << "a\rb";
        QTest::newRow("key") << "USRInfo"
                             << "a\nb"
                             << "v";
        // This section text alone would also close its header and open [USRInfo].
        QTest::newRow("section") << "x]\r\n[USRInfo"
                                 << "k"
                                 << "v";
    }
    // The refusal is an EFCreateError, and neither the lines in memory nor the file on disk
    // change.
    void lineBreaksAreRefused() {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        const QByteArray before = "[USRInfo]\r\nOutDir=/old\r\n";
        QVERIFY(WriteFileBytes(path, before));
        TIniFile32 ini(path);
        const QByteArrayList lines = ini.Lines;
        QVERIFY_THROWS_EXCEPTION(EFCreateError, ini.WriteString(section, key, value));
        QCOMPARE(ini.Lines, lines);
        QCOMPARE(ReadFileBytes(path), before);
    }

    // The message is "Cannot create file", the quoted path and the system's error text; the
    // missing folder is not created.
    void missingFolderFailsWithTheCreateError() {
        const QString inMissing = folder->filePath("NoSuchFolder/Test.ini");
        TIniFile32 ini(inMissing);
        try {
            ini.WriteString("S", "k", "v");
            QFAIL("no file-creation error");
        } catch (const EFCreateError& error) {
            QCOMPARE(error.Message, "Cannot create file \"" + inMissing + "\". No such file or directory");
        }
        // The new section is preceded by an empty first line, as in a new file.
        QCOMPARE(ini.Lines, (QByteArrayList{"", "[S]", "k=v"}));  // the change is kept in memory
        QVERIFY(!QFileInfo::exists(folder->filePath("NoSuchFolder")));
    }

    // The 4096-byte limit is below the 10000-character value, so the write fails with "File too
    // large"; the limit is lifted at the end of the inner block, before the next write.
    void failedWriteKeepsTheOldFile() {
        const QByteArray before = "[S]\r\nk=old\r\n";
        QVERIFY(WriteFileBytes(path, before));
        TIniFile32 ini(path);
        QString message;
        {
            FileSizeLimit limit(4096);
            try {
                ini.WriteString("S", "k", QString(10000, 'x'));
            } catch (const EFCreateError& error) {
                message = error.Message;
            }
        }
        QCOMPARE(message, "Cannot create file \"" + path + "\". File too large");
        // The old bytes survive the failed write.
        QCOMPARE(ReadFileBytes(path), before);
        // No temporary file is left behind.
        QCOMPARE(QDir(folder->filePath("Config")).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"Test.ini"});
        // The next write that fits goes through.
        ini.WriteString("S", "k", "new");
        // The failed value stayed in the object's lines, and this write replaces it, so only "new"
        // reaches the file.
        QCOMPARE(ReadFileBytes(path), QByteArray("[S]\r\nk=new\r\n"));
    }

    // Writing through a symlink updates the target file, keeps the link a link and keeps the
    // target's permission bits.
    void writeKeepsPermissionsAndLinks() {
        const QString target = folder->filePath("real.ini");
        QVERIFY(WriteFileBytes(target, "[S]\r\nk=1\r\n"));
        QVERIFY(QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QVERIFY(QFile::link(target, path));
        TIniFile32(path).WriteString("S", "k", "2");
        QVERIFY(QFileInfo(path).isSymLink());
        QCOMPARE(ReadFileBytes(target), QByteArray("[S]\r\nk=2\r\n"));
        // The 0x7077 mask keeps Qt's owner, group and other bits and leaves out the user bits,
        // which describe the current user.
        QCOMPARE(QFileInfo(target).permissions() & 0x7077, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    void unreadableFileFailsWithTheOpenError() {
        // The kernel refuses to read this process's own memory at address 0.
        try {
            // The failure to read is reported as EFOpenError, with the quoted path first and the
            // system's text after it.
            TIniFile32 ini("/proc/self/mem");
            QFAIL("no file-open error");
        } catch (const EFOpenError& error) {
            QVERIFY2(error.Message.startsWith("Cannot open file \"/proc/self/mem\". "),
                     qPrintable(error.Message));
        }
        // Permissions do not stop root: that part runs as an unprivileged user.
        if (RunUnprivilegedInstead(*this)) return;
        // A file with only the owner's write bit exists but cannot be read, so construction throws
        // rather than reading as empty.
        QVERIFY(WriteFileBytes(path, "[S]\r\n"));
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        QVERIFY_THROWS_EXCEPTION(EFOpenError, TIniFile32{path});
    }

    // A folder at path reads as no lines; writing to it fails with EFCreateError and leaves the
    // folder a folder.
    void folderOrPipeReadsAsNoFile() {
        QVERIFY(QDir().mkpath(path));
        TIniFile32 ini(path);
        QVERIFY(ini.Lines.isEmpty());
        QVERIFY_THROWS_EXCEPTION(EFCreateError, ini.WriteString("S", "k", "v"));
        QVERIFY(QFileInfo(path).isDir());
    }
};

// Runs the slots under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(IniFileTest)
#include "tst_iniFile.moc"
