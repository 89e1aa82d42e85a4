// The time a batch still needs: the pace shown so far applied to what is
// left of the cuts, with every file's pauses.
#include <QtTest>

#include "Engine/TimeLeft.h"

Q_DECLARE_METATYPE(QList<double>)

class TimeLeftTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void secondsLeft_data() {
        QTest::addColumn<double>("encoded");
        QTest::addColumn<double>("wall");
        QTest::addColumn<double>("currentLeft");
        QTest::addColumn<double>("currentWall");
        QTest::addColumn<QList<double>>("laterCuts");
        QTest::addColumn<int>("expected");  // -1: no estimate yet
        // 30 s of cut in 10 s: 3 cut seconds a second.
        QTest::newRow("last file, half done") << 30.0 << 10.0 << 30.0 << 10.0 << QList<double>{} << 10;
        QTest::newRow("two files to come")
            << 30.0 << 10.0 << 30.0 << 10.0 << QList<double>{60, 90} << 10 + (2 + 20) + (2 + 30);
        // A file faster than the pause after its start still waits it out.
        QTest::newRow("short files wait the pause")
            << 30.0 << 10.0 << 0.3 << 0.5 << QList<double>{3, 3} << 3 + (2 + 3) + (2 + 3);
        QTest::newRow("pace of the earlier files counts")
            << 120.0 << 60.0 << 10.0 << 1.0 << QList<double>{} << 5;
        QTest::newRow("partial seconds round up") << 10.0 << 10.0 << 4.2 << 5.0 << QList<double>{} << 5;
        QTest::newRow("position past the cut") << 10.0 << 10.0 << -2.0 << 5.0 << QList<double>{} << 0;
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
};

QTEST_APPLESS_MAIN(TimeLeftTest)
#include "tst_timeLeft.moc"
