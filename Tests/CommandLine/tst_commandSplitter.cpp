// Quoting and splitting of the encoder command line: every legal Linux file
// name must come back from the split exactly as it went into the line.
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "Engine/CommandLineSplitter.h"

class CommandSplitterTest : public QObject {
    Q_OBJECT

private:
    // Fills the one "name" column shared by both round-trip tests; the rows stress what quoting
    // must survive: blanks and control characters, quotes, backslash runs that end at a quote or
    // at the end of the text, shell characters, a leading dash, non-ASCII text and the empty name.
    static void addAwkwardNames() {
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "/clips/holiday.avi";
        QTest::newRow("blanks") << "/my clips/summer  holiday .avi";
        QTest::newRow("tab and newline") << "/clips/a\tb\nc.avi";
        QTest::newRow("double quotes") << "/clips/\"quoted\" name.avi";
        QTest::newRow("quote at end") << "/clips/name\"";
        QTest::newRow("backslashes inside") << "/clips/a\\b\\\\c.avi";
        // In C++ source this name holds one backslash followed by a quote, so quoting must double
        // the backslash and also escape the quote.
        QTest::newRow("backslash before quote") << "/clips/a\\\"b.avi";
        QTest::newRow("two backslashes before quote") << "/clips/a\\\\\"b.avi";
        QTest::newRow("trailing backslash") << "/clips/dir\\";
        // Three backslashes at the end would, if left as they are, escape the closing quote that
        // QuoteArgument adds.
        QTest::newRow("trailing backslashes") << "/clips/dir\\\\\\";
        QTest::newRow("only backslashes") << "\\\\";
        QTest::newRow("dollar and backquote") << "/clips/$HOME `x` $(id).avi";
        QTest::newRow("leading dash") << "-y";
        QTest::newRow("leading dash path") << "-i clip.avi";
        QTest::newRow("colon and star") << "/clips/a:b*?.avi";
        QTest::newRow("utf-8") << QString::fromUtf8("/clips/Ünïcödé ファイル 🎬.avi");
        QTest::newRow("single quotes") << "/clips/it's.avi";
        // The empty name must still come back as one empty argument, not vanish between blanks.
        QTest::newRow("empty") << "";
    }

private Q_SLOTS:
    void quoteSplitRoundTrip_data() { addAwkwardNames(); }
    // Each name is checked alone and then between plain arguments; the second copy gets "2"
    // appended, so a name that ended in backslashes is also tried with that run in the middle.
    void quoteSplitRoundTrip() {
        QFETCH(QString, name);
        QCOMPARE(SplitCommandLine(QuoteArgument(name)), QStringList{name});
        // Between other arguments, glued to nothing but blanks.
        const QString line = "-y -i " + QuoteArgument(name) + " -b 128 " + QuoteArgument(name + "2");
        QCOMPARE(SplitCommandLine(line), (QStringList{"-y", "-i", name, "-b", "128", name + "2"}));
    }

    void quoteArgument_data() {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("quoted");
        // QuoteArgument always encloses the text in double quotes, even when nothing needs it, and
        // leaves backslashes that are not before a quote single: D:\clips\holiday.avi only gains
        // the two quotes.
        QTest::newRow("plain is only enclosed") << "D:\\clips\\holiday.avi"
                                                << "\"D:\\clips\\holiday.avi\"";
        QTest::newRow("blank") << "a b"
                               << "\"a b\"";
        QTest::newRow("quote") << "a\"b"
                               << "\"a\\\"b\"";
        // The text a\"b has one backslash before a quote; that run is doubled to two and one more
        // escapes the quote, giving three backslashes and then the quote inside the enclosing
        // pair.
        QTest::newRow("backslash and quote") << "a\\\"b"
                                             << "\"a\\\\\\\"b\"";
        QTest::newRow("trailing backslash") << "dir\\"
                                            << "\"dir\\\\\"";
        QTest::newRow("empty") << ""
                               << "\"\"";
    }
    void quoteArgument() {
        QFETCH(QString, argument);
        QFETCH(QString, quoted);
        QCOMPARE(QuoteArgument(argument), quoted);
    }

    void splitRules_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("arguments");
        // Blanks and tabs separate arguments, and leading or trailing runs of them produce no
        // empty arguments.
        QTest::newRow("blanks separate") << "  a \t b  " << QStringList{"a", "b"};
        // A quote does not end a word: it makes blanks literal until the next quote, so a" b "c is
        // the one argument "a b c".
        QTest::newRow("quotes join") << "a\" b \"c" << QStringList{"a b c"};
        // Only a quoted pair yields an empty argument.
        QTest::newRow("empty quoted argument") << "a \"\" b" << QStringList{"a", "", "b"};
        // Backslashes not followed by a quote are kept as they are, a trailing one included.
        QTest::newRow("backslashes literal") << "a\\\\b c\\" << QStringList{"a\\\\b", "c\\"};
        // Two backslashes before a quote give one backslash, and the quote then closes the quoted
        // part, so the blank after it separates.
        QTest::newRow("2n backslashes and quote") << "\"a\\\\\" b" << QStringList{"a\\", "b"};
        // Three backslashes before a quote give one backslash and a literal quote: a\\\"b becomes
        // a\"b.
        QTest::newRow("2n+1 backslashes and quote") << "a\\\\\\\"b" << QStringList{"a\\\"b"};
        QTest::newRow("unclosed quote runs to the end") << "\"a b" << QStringList{"a b"};
        QTest::newRow("nothing") << "" << QStringList{};
    }
    void splitRules() {
        QFETCH(QString, line);
        QFETCH(QStringList, arguments);
        QCOMPARE(SplitCommandLine(line), arguments);
    }

    void encoderLineRoundTrip_data() { addAwkwardNames(); }
    void encoderLineRoundTrip() {
        // A whole encoder line in the built shape, with an executable folder that
        // itself holds blanks and a shorter prefix that is not executable.
        QFETCH(QString, name);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString folder = dir.path() + "/Program Files/Movarin Conv/";
        QVERIFY(QDir().mkpath(folder));
        const QString encoder = folder + "encx";
        MakeExecutable(encoder);
        // This file is the prefix ending at the first blank of the folder, so the search must pass
        // over an existing file without execute permission and keep extending the candidate.
        MakeFile(dir.path() + "/Program");  // exists, but is not executable

        const QString output = name + ".mp4";
        // The encoder path goes in unquoted, blanks and all, while both names are quoted.
        const QString line = encoder + " -y -i " + QuoteArgument(name) +
                             " -vcodec mpeg4 -acodec aac -b 128 -vol 200 -ac 2 " + QuoteArgument(output);
        const QStringList arguments = SplitEncoderCommand(line);
        QCOMPARE(arguments, (QStringList{encoder, "-y", "-i", name, "-vcodec", "mpeg4", "-acodec", "aac",
                                         "-b", "128", "-vol", "200", "-ac", "2", output}));
    }

    void encoderPrefixResolution() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString base = dir.path();
        QVERIFY(QDir().mkpath(base + "/a b/c d"));
        MakeExecutable(base + "/a b/c d/enc");
        // The candidate ending at the first blank names this folder, which must be passed over.
        QVERIFY(QDir().mkpath(base + "/a"));  // a folder is no executable file

        // The shortest prefix naming an executable file wins.
        QCOMPARE(SplitEncoderCommand(base + "/a b/c d/enc -y x"),
                 (QStringList{base + "/a b/c d/enc", "-y", "x"}));
        // With a b/c now executable, it is the shortest executable prefix and wins over the longer
        // a b/c d/enc, leaving d/enc as an ordinary argument.
        MakeExecutable(base + "/a b/c");
        QCOMPARE(SplitEncoderCommand(base + "/a b/c d/enc -y"),
                 (QStringList{base + "/a b/c", "d/enc", "-y"}));
        // A run of blanks ends one candidate; the executable path keeps no blank.
        QCOMPARE(SplitEncoderCommand("  " + base + "/a b/c   -y"), (QStringList{base + "/a b/c", "-y"}));
        // The whole line can be the executable.
        QCOMPARE(SplitEncoderCommand(base + "/a b/c"), QStringList{base + "/a b/c"});
        // Nothing found: the first word, so starting it fails plainly.
        QCOMPARE(SplitEncoderCommand(base + "/none here -y"), (QStringList{base + "/none", "here", "-y"}));
        // Backslashes and quotes of an unquoted executable path are literal.
        MakeExecutable(base + "/q\"uo\\te");
        // After the executable, the rest of the line follows the quoting rules, so "x y" becomes
        // one argument.
        QCOMPARE(SplitEncoderCommand(base + "/q\"uo\\te -i \"x y\""),
                 (QStringList{base + "/q\"uo\\te", "-i", "x y"}));
        // A quoted executable ends at the next quote.
        QCOMPARE(SplitEncoderCommand("\"/x y/enc\" -y"), (QStringList{"/x y/enc", "-y"}));
        // A line of only blanks gives no arguments at all.
        QCOMPARE(SplitEncoderCommand("   "), QStringList{});
    }

private:
    // Writes a shell-script first line so the created file is not empty.
    static void MakeFile(const QString& path) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
    }
    // Sets only the owner's read, write and execute bits; the execute bit is what sets these files
    // apart from those made by MakeFile alone.
    static void MakeExecutable(const QString& path) {
        MakeFile(path);
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
};

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(CommandSplitterTest)
#include "tst_commandSplitter.moc"
