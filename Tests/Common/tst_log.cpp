// The program folder (and its override for tests) and the log beside it.
#include <QDate>
#include <QLocale>
#include <QtTest>

#include "Common/PlatformErrors.h"
#include "Common/UtilityObjects.h"
#include "FileBytes.h"
#include "TempAppFolder.h"

class LogTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        qunsetenv("MOVARIN_APP_FOLDER");
        CreateUtilityObjects();
    }

    void appFolderIsTheExecutablesFolder() {
        // The expected folder is applicationDirPath with a trailing "/" added, because
        // initTestCase cleared MOVARIN_APP_FOLDER and no folder has been set.
        QCOMPARE(AppFunc->AppFolder(), QCoreApplication::applicationDirPath() + "/");
    }

    // The order of precedence: a folder given to SetAppFolder beats MOVARIN_APP_FOLDER, and an
    // empty string clears the setter so the variable applies again. A missing trailing slash is
    // added, so "/tmp/movarin-from-environment" reads back ending in "/".
    void appFolderOverrides() {
        qputenv("MOVARIN_APP_FOLDER", "/tmp/movarin-from-environment");
        const QString fromEnvironment = AppFunc->AppFolder();
        TAppFunc::SetAppFolder("/tmp/movarin-from-setter/");
        const QString fromSetter = AppFunc->AppFolder();
        TAppFunc::SetAppFolder(QString());
        const QString afterReset = AppFunc->AppFolder();
        // The variable is removed before any comparison, because a failing QCOMPARE returns from
        // the slot and would otherwise leave it set for later tests.
        qunsetenv("MOVARIN_APP_FOLDER");
        QCOMPARE(fromEnvironment, QStringLiteral("/tmp/movarin-from-environment/"));
        QCOMPARE(fromSetter, QStringLiteral("/tmp/movarin-from-setter/"));
        QCOMPARE(afterReset, QStringLiteral("/tmp/movarin-from-environment/"));
    }

    // TempAppFolder makes itself the app folder while it lives and puts back the previous one when
    // it is destroyed, so nested instances unwind in stack order. It also creates an empty Config
    // subfolder.
    void tempAppFolderNestsAndRestores() {
        const QString real = AppFunc->AppFolder();
        {
            TempAppFolder outer;
            QVERIFY(outer.isValid());
            QCOMPARE(AppFunc->AppFolder(), outer.path());
            QVERIFY(QFileInfo(outer.filePath("Config")).isDir());
            QVERIFY(QDir(outer.filePath("Config")).isEmpty());
            {
                TempAppFolder inner;
                QCOMPARE(AppFunc->AppFolder(), inner.path());
            }
            QCOMPARE(AppFunc->AppFolder(), outer.path());
        }
        QCOMPARE(AppFunc->AppFolder(), real);
    }

    void createsTheLog() {
        TempAppFolder folder;
        const QString log = folder.filePath("log.txt");
        QVERIFY(!QFile::exists(log));
        // The date is read before and after the write, so the check still passes if midnight falls
        // between the two reads.
        const QDate before = QDate::currentDate();
        AppFunc->WriteLog("Output directory error. ->/out");
        const QDate after = QDate::currentDate();

        // "Norvane ", the short date, a blank, the long time, "|", the message, CR LF.
        const QString line = QString::fromUtf8(ReadFileBytes(log));
        // Capture 1 is the date and capture 2 the time. The time may have one extra
        // blank-separated part, such as a day-period mark, but no "|". The greedy date pattern
        // backtracks so that the time takes the last blank-separated part or parts.
        const QRegularExpression shape(
            "^Norvane (.+) ([^ ]+( [^ |]+)?)\\|Output directory error\\. ->/out\\r\\n$");
        const QRegularExpressionMatch match = shape.match(line);
        QVERIFY2(match.hasMatch(), qPrintable(line));
        const QLocale locale = QLocale::system();
        // The date must equal the system locale's short format of one of the two dates read around
        // the write.
        QVERIFY(match.captured(1) == locale.toString(before, QLocale::ShortFormat) ||
                match.captured(1) == locale.toString(after, QLocale::ShortFormat));
        // The time carries its seconds and no time zone.
        QVERIFY2(
            match.captured(2).contains(QRegularExpression("^\\d{1,2}:\\d{2}:\\d{2}( ?[AaPp]\\.?[Mm]\\.?)?$")),
            qPrintable(match.captured(2)));
    }

    void appendsAndKeepsEarlierLines() {
        TempAppFolder folder;
        const QString log = folder.filePath("log.txt");
        // The existing content ends without a line break. Writing appends directly to it, so the
        // first log entry starts on the same line (checked below).
        QVERIFY(WriteFileBytes(log, "earlier line without a line end"));
        AppFunc->WriteLog("first");
        AppFunc->WriteLog("a|b|c");
        AppFunc->WriteLog("Wiedergabe ä ö ü");

        const QByteArray bytes = ReadFileBytes(log);
        QVERIFY(bytes.startsWith("earlier line without a line endNorvane "));
        QVERIFY(bytes.endsWith("\r\n"));
        // The final CR LF is chopped and the rest is split on LF only, so each entry keeps its
        // trailing CR. The three pieces are the earlier text joined to the "first" entry, the
        // "a|b|c" entry and the umlaut entry.
        const QList<QByteArray> lines = bytes.chopped(2).split('\n');
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines[0].endsWith("|first\r"));
        // Everything after the first "|" is the message as it was given.
        QCOMPARE(lines[1].mid(lines[1].indexOf('|') + 1), QByteArray("a|b|c\r"));
        // A "|" inside a message is written unescaped, so only the first "|" ends the header. The
        // umlauts come back intact when the bytes are decoded as UTF-8.
        QCOMPARE(QString::fromUtf8(lines[2].mid(lines[2].indexOf('|') + 1)),
                 QStringLiteral("Wiedergabe ä ö ü"));
        QVERIFY(lines[2].startsWith("Norvane "));
    }

    // Two ways the log cannot be created: the app folder points at a "missing/" folder that does
    // not exist inside the temp folder, or a folder named log.txt stands where the file should go.
    void failureRaises_data() {
        QTest::addColumn<QString>("folderInside");
        QTest::addColumn<bool>("logIsFolder");
        QTest::newRow("missing folder") << "missing/" << false;
        QTest::newRow("log.txt is a folder") << "" << true;
    }
    void failureRaises() {
        QFETCH(QString, folderInside);
        QFETCH(bool, logIsFolder);
        TempAppFolder folder;
        // In the second row folderInside is empty, so the app folder is the temp folder itself.
        // TempAppFolder's destructor puts back the earlier folder even after this override.
        TAppFunc::SetAppFolder(folder.filePath(folderInside));
        if (logIsFolder) QVERIFY(QDir(folder.path()).mkdir("log.txt"));
        try {
            AppFunc->WriteLog("lost");
            // This line is reached only when WriteLog returns without throwing EInOutError.
            QFAIL("no input/output error");
        } catch (const EInOutError& error) {
            QVERIFY2(error.Message.contains("log.txt"), qPrintable(error.Message));
        }
        // No regular file may be left behind. In the second row the path is the folder made above,
        // so isFile is false there too.
        QVERIFY(!QFileInfo(folder.filePath(folderInside + "log.txt")).isFile());
    }
};

QTEST_GUILESS_MAIN(LogTest)
#include "tst_log.moc"
