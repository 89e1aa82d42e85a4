// The free text, number and clock rules, and the creation of the utility
// objects whose members forward to them.
#include <QLocale>
#include <QtTest>
#include <limits>

#include "Common/PlatformErrors.h"
#include "Common/TextRules.h"
#include "Common/UtilityObjects.h"
#include "TempAppFolder.h"

// The free functions in Text are tested without a QCoreApplication, because QTEST_APPLESS_MAIN
// creates none. Only createUtilityObjects builds the utility objects.
class TextHelpersTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A trailing delimiter adds no empty item, but a leading or doubled one does. So "::" gives
    // two empty items, not three, and empty text gives an empty list.
    void splitText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QChar>("delimiter");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("three items") << "a:b:c" << QChar(':') << QStringList{"a", "b", "c"};
        QTest::newRow("empty item between") << "a::b" << QChar(':') << QStringList{"a", "", "b"};
        QTest::newRow("leading delimiter") << ":a" << QChar(':') << QStringList{"", "a"};
        QTest::newRow("trailing delimiter adds nothing") << "a:" << QChar(':') << QStringList{"a"};
        QTest::newRow("no delimiter") << "abc" << QChar(':') << QStringList{"abc"};
        QTest::newRow("empty text") << "" << QChar(':') << QStringList{};
        QTest::newRow("two delimiters alone") << "::" << QChar(':') << QStringList{"", ""};
        QTest::newRow("other delimiter") << "12.345" << QChar('.') << QStringList{"12", "345"};
        QTest::newRow("non-ASCII pieces") << "ä=ö=ü" << QChar('=') << QStringList{"ä", "ö", "ü"};
    }
    void splitText() {
        QFETCH(QString, text);
        QFETCH(QChar, delimiter);
        QFETCH(QStringList, items);
        QCOMPARE(Text::SplitText(text, delimiter), items);
    }

    // ParseNumber keeps the digits, the first point and a sign only in front. For example, "--3"
    // keeps "-3", "+-5" keeps "+5", "12-3" keeps "123" and "1e5" keeps "15". A comma is dropped,
    // not read as a decimal separator ("1,5" is 15). Text with no digit and no point gives 0.
    void parseNumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("plus alone") << "+" << 0.0;
        QTest::newRow("minus alone") << "-" << 0.0;
        QTest::newRow("letter") << "x" << 0.0;
        QTest::newRow("plus letter") << "+x" << 0.0;
        QTest::newRow("letters") << "abc" << 0.0;
        QTest::newRow("single digit") << "7" << 7.0;
        QTest::newRow("unit and blanks dropped") << " 12.50 s " << 12.5;
        QTest::newRow("second minus dropped") << "--3" << -3.0;
        QTest::newRow("trailing minus dropped") << "3-" << 3.0;
        QTest::newRow("comma dropped") << "1,5" << 15.0;
        QTest::newRow("inner sign removed") << "12-3" << 123.0;
        QTest::newRow("plus then minus") << "+-5" << 5.0;
        QTest::newRow("negative fraction") << "-1.5" << -1.5;
        QTest::newRow("only first point") << "1.2.3" << 1.23;
        QTest::newRow("exponent letter dropped") << "1e5" << 15.0;
        QTest::newRow("leading point") << ".5" << 0.5;
        QTest::newRow("trailing point") << "5." << 5.0;
        QTest::newRow("signed leading point") << "-.5" << -0.5;
        QTest::newRow("encoder time field") << "time=83.44" << 83.44;
        // 400 zeros after the point put the value below the smallest double, which yields 0 rather
        // than an error, unlike the overflow row in parseNumberRejects.
        QTest::newRow("too small becomes zero") << "0." + QString(400, '0') + "1" << 0.0;
    }
    void parseNumber() {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(Text::ParseNumber(text), value);
    }

    // The message quotes what is left after filtering, not the input: "x-.y" is reported as '-.'.
    // A point with no digit is rejected, and so are the two pairs of signs shown here.
    void parseNumberRejects_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("point alone") << "."
                                     << "'.' is not a valid floating point value";
        QTest::newRow("point among letters") << "a.b"
                                             << "'.' is not a valid floating point value";
        QTest::newRow("plus point") << "+."
                                    << "'+.' is not a valid floating point value";
        QTest::newRow("minus point") << "x-.y"
                                     << "'-.' is not a valid floating point value";
        QTest::newRow("plus minus") << "+-"
                                    << "'+' is not a valid floating point value";
        QTest::newRow("minus plus") << "-+"
                                    << "'-' is not a valid floating point value";
        // A 1 followed by 400 zeros is beyond the double range. It is rejected rather than
        // becoming infinity, and since every character is kept, the message quotes the whole text.
        const QString huge = "1" + QString(400, '0');
        QTest::newRow("too large") << huge << "'" + huge + "' is not a valid floating point value";
    }
    void parseNumberRejects() {
        QFETCH(QString, text);
        QFETCH(QString, message);
        try {
            Text::ParseNumber(text);
            QFAIL("no conversion error");
        } catch (const EConvertError& error) {
            QCOMPARE(error.Message, message);
        }
    }

    // The point is read as the separator whatever the user's locale, while
    // sizes are shown with the user's own separator.
    void localeSeparator() {
        // The default locale is saved here and restored before the comparisons, so that a failing
        // QCOMPARE cannot leave German as the default for later tests.
        const QLocale saved;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const double parsed = Text::ParseNumber("12.5");
        const QString size = Text::FormatFileSize(1536);
        QLocale::setDefault(saved);
        QCOMPARE(parsed, 12.5);
        // 1536 / 1024 = 1.5, shown with the German decimal comma set as the default above.
        QCOMPARE(size, QStringLiteral("1,5 KB"));
    }

    // The size is divided by 1024 for each step from B to KB, MB and GB, and never beyond GB (1024
    // GB stays GB). Two decimals are cut, not rounded: 1126 / 1024 = 1.0996 shows 1.09. Trailing
    // zeros are dropped, and any size of 0 or below shows 0 B.
    void formatFileSize_data() {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("text");
        constexpr qint64 GB = qint64(1) << 30;
        QTest::newRow("zero") << qint64(0) << "0 B";
        QTest::newRow("negative") << qint64(-1) << "0 B";
        QTest::newRow("most negative") << std::numeric_limits<qint64>::min() << "0 B";
        QTest::newRow("1023") << qint64(1023) << "1023 B";
        QTest::newRow("1024") << qint64(1024) << "1 KB";
        QTest::newRow("1536") << qint64(1536) << "1.5 KB";
        QTest::newRow("cut, not rounded") << qint64(1126) << "1.09 KB";
        QTest::newRow("just under a MB") << qint64(1048575) << "1023.99 KB";
        QTest::newRow("1 MB") << qint64(1048576) << "1 MB";
        QTest::newRow("just under a GB") << GB - 1 << "1023.99 MB";
        QTest::newRow("1 GB") << GB << "1 GB";
        QTest::newRow("1.5 GB") << GB * 3 / 2 << "1.5 GB";
        QTest::newRow("5 GB") << 5 * GB << "5 GB";
        QTest::newRow("no unit beyond GB") << 1024 * GB << "1024 GB";
        // 2^63 − 1 divided by 2^30 is 8589934591.999…, which is cut to .99 rather than rounded up
        // to the next whole GB.
        QTest::newRow("largest") << std::numeric_limits<qint64>::max() << "8589934591.99 GB";
    }
    void formatFileSize() {
        QFETCH(qint64, size);
        QFETCH(QString, text);
        QCOMPARE(Text::FormatFileSize(size), text);
    }

    // The result is hours:minutes:seconds, each at least two digits. Hours grow past 24 and past
    // two digits, and any negative count shows 00:00:00.
    void formatClock_data() {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << "00:00:00";
        QTest::newRow("59") << qint64(59) << "00:00:59";
        QTest::newRow("60") << qint64(60) << "00:01:00";
        QTest::newRow("61") << qint64(61) << "00:01:01";
        QTest::newRow("3600") << qint64(3600) << "01:00:00";
        QTest::newRow("3661") << qint64(3661) << "01:01:01";
        QTest::newRow("a day less a second") << qint64(86399) << "23:59:59";
        QTest::newRow("three-digit hours") << qint64(360000) << "100:00:00";
        QTest::newRow("negative") << qint64(-5) << "00:00:00";
        QTest::newRow("most negative") << std::numeric_limits<qint64>::min() << "00:00:00";
        // 9223372036854775807 s = 2562047788015215 h × 3600 + 1807 s, and 1807 s is 30 min 7 s.
        QTest::newRow("largest, no overflow")
            << std::numeric_limits<qint64>::max() << "2562047788015215:30:07";
    }
    void formatClock() {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(Text::FormatClock(seconds), text);
    }

    // PadNumber divides by the divisor with integer division (59999 / 1000 = 59), then pads with
    // leading zeros to the width. A longer result is never cut, and a width of 0 or below adds no
    // padding.
    void padNumber_data() {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<qint64>("divisor");
        QTest::addColumn<qint64>("width");
        QTest::addColumn<QString>("text");
        QTest::newRow("padded") << qint64(7) << qint64(1) << qint64(2) << "07";
        QTest::newRow("never cut") << qint64(123) << qint64(1) << qint64(2) << "123";
        QTest::newRow("divided down") << qint64(59999) << qint64(1000) << qint64(2) << "59";
        QTest::newRow("wider") << qint64(0) << qint64(1) << qint64(4) << "0000";
        QTest::newRow("no width") << qint64(42) << qint64(1) << qint64(0) << "42";
        QTest::newRow("negative width") << qint64(42) << qint64(1) << qint64(-3) << "42";
    }
    void padNumber() {
        QFETCH(qint64, value);
        QFETCH(qint64, divisor);
        QFETCH(qint64, width);
        QFETCH(QString, text);
        QCOMPARE(Text::PadNumber(value, divisor, width), text);
    }

    void padNumberDivisionErrors() {
        // A zero divisor, and the minimum qint64 divided by −1 (whose quotient does not fit in
        // qint64), each raise EPlatformError.
        QVERIFY_THROWS_EXCEPTION(EPlatformError, Text::PadNumber(5, 0, 2));
        QVERIFY_THROWS_EXCEPTION(EPlatformError, Text::PadNumber(std::numeric_limits<qint64>::min(), -1, 2));
    }

    // The result is the text after the last delimiter. The whole text comes back when the
    // delimiter is absent or empty.
    void textAfterLast_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("delimiter");
        QTest::addColumn<QString>("rest");
        QTest::newRow("extension") << "clip.final.mp4"
                                   << "."
                                   << "mp4";
        QTest::newRow("counter") << "movie_12"
                                 << "_"
                                 << "12";
        QTest::newRow("ends in delimiter") << "name."
                                           << "."
                                           << "";
        QTest::newRow("no delimiter") << "noext"
                                      << "."
                                      << "noext";
        QTest::newRow("empty text") << ""
                                    << "."
                                    << "";
        QTest::newRow("empty delimiter") << "a.b"
                                         << ""
                                         << "a.b";
        // After each match only the delimiter's first character is skipped. "a..b" leaves ".b",
        // which has no further "..", so ".b" is the result rather than "b".
        QTest::newRow("only first character dropped per round") << "a..b"
                                                                << ".."
                                                                << ".b";
    }
    void textAfterLast() {
        QFETCH(QString, text);
        QFETCH(QString, delimiter);
        QFETCH(QString, rest);
        QCOMPARE(Text::TextAfterLast(text, delimiter), rest);
    }

    // The one rule for a row's Cut Time, in the list and in the command line.
    void cutSeconds_data() {
        // The cut time is end minus start, in seconds: 02:30:15 − 01:00:00 = 5415. A value that is
        // not three colon-separated parts counts as 0, and the result may be negative.
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<qint64>("seconds");
        QTest::newRow("a cut") << "00:00:05"
                               << "00:01:02" << qint64(57);
        QTest::newRow("hours") << "01:00:00"
                               << "02:30:15" << qint64(5415);
        QTest::newRow("empty start counts as 0") << ""
                                                 << "00:00:30" << qint64(30);
        QTest::newRow("two-part end counts as 0") << "00:00:10"
                                                  << "00:30" << qint64(-10);
        QTest::newRow("end before start") << "00:00:20"
                                          << "00:00:10" << qint64(-10);
    }
    void cutSeconds() {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(qint64, seconds);
        QCOMPARE(qint64(Text::CutSeconds(start, end)), seconds);
    }

    // The temp folder is set before the objects are created, and AppFolder still reports it after
    // a second CreateUtilityObjects, which replaces both objects with usable ones.
    void createUtilityObjects() {
        const TempAppFolder folder;
        CreateUtilityObjects();
        QVERIFY(AppFunc && FileFunc);
        QCOMPARE(AppFunc->AppFolder(), folder.path());
        // A second call leaves one fresh, usable set.
        CreateUtilityObjects();
        QVERIFY(AppFunc && FileFunc);
        QCOMPARE(AppFunc->AppFolder(), folder.path());
    }
};

QTEST_APPLESS_MAIN(TextHelpersTest)
#include "tst_textHelpers.moc"
