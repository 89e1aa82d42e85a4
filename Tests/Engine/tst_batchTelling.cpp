// What a batch tells the user beside its bars: the time it still needs (the
// pace shown so far applied to what is left of the cuts, with every file's
// pauses), and the notice when it ends.
#include <QtTest>

#include "Engine/BatchEndNotice.h"
#include "Engine/TimeLeft.h"

// Lets QList<double> serve as a QTest column and be fetched.
Q_DECLARE_METATYPE(QList<double>)

class BatchTellingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void secondsLeft_data() {
        QTest::addColumn<double>("encoded");
        QTest::addColumn<double>("wall");
        QTest::addColumn<double>("currentLeft");
        QTest::addColumn<double>("currentWall");
        QTest::addColumn<QList<double>>("laterCuts");
        // Compared below with has_value, so any negative value stands for an empty result.
        QTest::addColumn<int>("expected");  // -1: no estimate yet
        // 30 s of cut in 10 s: 3 cut seconds a second.
        QTest::newRow("last file, half done") << 30.0 << 10.0 << 30.0 << 10.0 << QList<double>{} << 10;
        // Pace is 30 s of cut in 10 s, 3 a second: 60 and 90 s of cut take 20 and 30 s, each after
        // its 2 s pause, giving 10 + 22 + 32 = 64. In the next row, 0.3 s of cut would take 0.1 s,
        // but the 3 s pause less the 0.5 s gone is 2.5, rounded up to 3. Each later 3 s file takes
        // 2 + 3.
        QTest::newRow("two files to come")
            << 30.0 << 10.0 << 30.0 << 10.0 << QList<double>{60, 90} << 10 + (2 + 20) + (2 + 30);
        // A file faster than the pause after its start still waits it out.
        QTest::newRow("short files wait the pause")
            << 30.0 << 10.0 << 0.3 << 0.5 << QList<double>{3, 3} << 3 + (2 + 3) + (2 + 3);
        // 120 s in 60 s is 2 a second, so 10 s of cut takes 5 s; the pause has 2 s left and yields
        // to it.
        QTest::newRow("pace of the earlier files counts")
            << 120.0 << 60.0 << 10.0 << 1.0 << QList<double>{} << 5;
        // Pace 1 gives 4.2 s, rounded up to 5.
        QTest::newRow("partial seconds round up") << 10.0 << 10.0 << 4.2 << 5.0 << QList<double>{} << 5;
        // A negative remainder counts as nothing left.
        QTest::newRow("position past the cut") << 10.0 << 10.0 << -2.0 << 5.0 << QList<double>{} << 0;
        // With zero encoded there is no pace, and with zero wall time it cannot be divided, so
        // neither row gets an estimate.
        QTest::newRow("nothing encoded yet") << 0.0 << 4.0 << 30.0 << 4.0 << QList<double>{60} << -1;
        QTest::newRow("no time passed yet") << 1.0 << 0.0 << 30.0 << 0.0 << QList<double>{} << -1;
    }

    void secondsLeft() {
        QFETCH(double, encoded);
        QFETCH(double, wall);
        QFETCH(double, currentLeft);
        QFETCH(double, currentWall);
        QFETCH(QList<double>, laterCuts);
        QFETCH(int, expected);
        const std::optional<int64_t> left =
            BatchSecondsLeft({encoded, wall, currentLeft, currentWall, laterCuts});
        QCOMPARE(left.has_value(), expected >= 0);
        if (left) QCOMPARE(*left, int64_t{expected});
    }

    void endNotice_data() {
        QTest::addColumn<bool>("windowActive");
        QTest::addColumn<int>("converted");
        QTest::addColumn<int>("failed");
        // An empty summary means NoticeWanted must be false and the notice is not built.
        QTest::addColumn<QString>("summary");  // empty: no notice
        QTest::addColumn<QString>("body");
        // These rows show a notice is wanted when the window is inactive or any file failed.
        QTest::newRow("watched, all converted") << true << 3 << 0 << QString() << QString();
        QTest::newRow("away, all converted") << false << 3 << 0 << "Conversion finished"
                                             << "3 files converted.";
        // The count 1 takes the singular "file".
        QTest::newRow("away, one file") << false << 1 << 0 << "Conversion finished"
                                        << "1 file converted.";
        QTest::newRow("watched, one failed") << true << 2 << 1 << "Conversion finished with failures"
                                             << "2 files converted, 1 failed.";
        // Zero converted reads "No file" rather than a number.
        QTest::newRow("away, all failed") << false << 0 << 2 << "Conversion finished with failures"
                                          << "No file converted, 2 failed.";
    }

    void endNotice() {
        QFETCH(bool, windowActive);
        QFETCH(int, converted);
        QFETCH(int, failed);
        QFETCH(QString, summary);
        QFETCH(QString, body);
        QCOMPARE(NoticeWanted(windowActive, failed), !summary.isEmpty());
        if (summary.isEmpty()) return;
        QCOMPARE(BatchEndNotice(converted, failed).Summary, summary);
        QCOMPARE(BatchEndNotice(converted, failed).Body, body);
    }
};

// No application object is made; the tested functions run without one.
QTEST_APPLESS_MAIN(BatchTellingTest)
#include "tst_batchTelling.moc"
