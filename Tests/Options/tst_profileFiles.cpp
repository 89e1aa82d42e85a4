// The custom profiles' files without any window: the profile file byte for
// byte with its case rules, the names it could never find again, and the
// counter that proposes names.
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "Common/PlatformErrors.h"
#include "Options/ProfileFiles.h"

// The tests share one temporary folder for the whole run, and cleanup removes the two file names
// after each test, so each test starts without a profile file or a count file.
class ProfileFilesTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder;

    QString PathOf(const QString& name) const { return folder.filePath(name); }
    QByteArray BytesOf(const QString& name) const {
        QFile file(PathOf(name));
        // A file that cannot be opened reads as an empty array, so a missing file and an empty
        // file compare the same here.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    bool Store(const QString& name, const QByteArray& bytes) const {
        QFile file(PathOf(name));
        // Succeeds only when every byte was written, so a short write fails the test instead of
        // leaving a partial file.
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

private Q_SLOTS:
    void init() { QVERIFY(folder.isValid()); }
    void cleanup() {
        // Removing a file that is not there does no harm, so this runs whether or not the test
        // made both files.
        for (const char* name : {"profiles.ini", "count.ini"}) QFile::remove(PathOf(name));
    }

    // Profiles are written in the order of creation; a section is found in
    // any letter case but its key only with the same letters, so the
    // other-case write is a second key line that reading never finds.
    void writeReadAndErase() {
        TProfileFile created(PathOf("profiles.ini"));
        QVERIFY(created.Names().isEmpty());
        created.Write("Phone", "1|1|2|5|1|2");
        // The section lookup ignores case, so this lands in the [Phone] section, but the key PHONE
        // differs from Phone and becomes a line of its own.
        created.Write("PHONE", "3|0|0|1|0|3");
        created.Write("Car", "0|0|1|4|0|0");
        // The file begins with a line break, and each new section is set off by an empty line
        // before its header.
        QCOMPARE(BytesOf("profiles.ini"),
                 QByteArray("\r\n[Phone]\r\nPhone=1|1|2|5|1|2\r\nPHONE=3|0|0|1|0|3\r\n"
                            "\r\n[Car]\r\nCar=0|0|1|4|0|0\r\n"));

        // A second object reads the bytes from disk, so the results below cannot come from what
        // the writer holds in memory.
        TProfileFile read(PathOf("profiles.ini"));
        // Names come from the sections only, so the PHONE key adds no name.
        QCOMPARE(read.Names(), (QStringList{"Phone", "Car"}));
        QCOMPARE(read.Value("Phone"), QString("1|1|2|5|1|2"));
        // The section matches in another case, but no key is spelled phone, so nothing is found.
        QCOMPARE(read.Value("phone"), QString());
        QCOMPARE(read.Value("Bike"), QString());

        // An unknown name changes nothing. Erasing phone removes the whole [Phone] section with
        // both of its keys, but the empty lines around it stay.
        read.Erase("bike");
        read.Erase("phone");
        QCOMPARE(BytesOf("profiles.ini"), QByteArray("\r\n\r\n[Car]\r\nCar=0|0|1|4|0|0\r\n"));
    }

    // Names with an equals sign, a bracket, or a blank at either end cannot be found again, while
    // an empty name and inner blanks can.
    void findableNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("findable");
        QTest::newRow("plain") << "Phone" << true;
        QTest::newRow("inner blank") << "My phone" << true;
        QTest::newRow("empty") << "" << true;
        QTest::newRow("equals sign") << "Car=fast" << false;
        QTest::newRow("opening bracket") << "[Car" << false;
        QTest::newRow("closing bracket") << "Car]" << false;
        QTest::newRow("leading blank") << " Car" << false;
        QTest::newRow("trailing tab") << "Car\t" << false;
    }
    void findableNames() {
        QFETCH(QString, name);
        QFETCH(bool, findable);
        QCOMPARE(TProfileFile::IsFindableName(name), findable);
    }

    // An empty before value means that no count file exists; after is the file's content once a
    // name has been proposed.
    void proposedNames_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("proposed");
        QTest::addColumn<QByteArray>("after");
        // A new file gets the same leading line break as the profile file and starts counting at
        // 1.
        QTest::newRow("no file") << QByteArray() << "UserProfileInfo1"
                                 << QByteArray("\r\n[count]\r\ncount=1\r\n");
        // An existing file keeps its layout; only the number is raised, so 41 gives
        // UserProfileInfo42.
        QTest::newRow("counted before") << QByteArray("[count]\r\ncount=41\r\n") << "UserProfileInfo42"
                                        << QByteArray("[count]\r\ncount=42\r\n");
        QTest::newRow("last 32-bit count")
            << QByteArray("[count]\r\ncount=2147483647\r\n") << "UserProfileInfo2147483648"
            << QByteArray("[count]\r\ncount=2147483648\r\n");
        // 2147483648 is read as no count at all, so counting starts again from 1 and the 1 is
        // written over it.
        QTest::newRow("beyond 32 bits: from 1 again")
            << QByteArray("[count]\r\ncount=2147483648\r\n") << "UserProfileInfo1"
            << QByteArray("[count]\r\ncount=1\r\n");
        QTest::newRow("no number") << QByteArray("[count]\r\ncount=many\r\n") << "UserProfileInfo1"
                                   << QByteArray("[count]\r\ncount=1\r\n");
    }
    void proposedNames() {
        QFETCH(QByteArray, before);
        QFETCH(QString, proposed);
        QFETCH(QByteArray, after);
        // The no file row writes nothing, and cleanup removed any earlier count file.
        if (!before.isEmpty()) QVERIFY(Store("count.ini", before));
        QCOMPARE(ProposeProfileName(PathOf("count.ini")), proposed);
        QCOMPARE(BytesOf("count.ini"), after);
    }

    // Without the folder nothing can be counted or written, and nothing is
    // made; reading finds no profiles.
    void missingFolder() {
        // The folder gone is never made; the trailing slash puts both files inside it.
        const QString gone = PathOf("gone/");
        QVERIFY_THROWS_EXCEPTION(EFCreateError, ProposeProfileName(gone + "count.ini"));
        TProfileFile profiles(gone + "profiles.ini");
        QVERIFY(profiles.Names().isEmpty());
        QVERIFY_THROWS_EXCEPTION(EFCreateError, profiles.Write("Phone", "1|1|2|5|1|2"));
        // Neither the failed count nor the failed write created the folder.
        QVERIFY(!QFileInfo::exists(gone));
    }
};

// No widgets are made, so no application object is needed.
QTEST_APPLESS_MAIN(ProfileFilesTest)
#include "tst_profileFiles.moc"
