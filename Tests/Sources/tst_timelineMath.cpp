// The timeline's arithmetic: handle placement, position to time, nudges and
// the correction of typed trim times.
#include "Common/PlatformErrors.h"
#include "Sources/TimelineMath.h"

#include <QtTest>

using namespace Timeline;

class TimelineMathTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void roundHalfEven_data();
    void roundHalfEven();
    void placedSideWidths_data();
    void placedSideWidths();
    void startPercent_data();
    void startPercent();
    void endPercent_data();
    void endPercent();
    void placeThenDragBackIsCoarser();
    void percentOfDuration();
    void nudgeStep_data();
    void nudgeStep();
    void canNudge();
    void strictInteger_data();
    void strictInteger();
    void correctTypedTimes_data();
    void correctTypedTimes();
    void correctTypedTimesRejectsBrokenText();
    void endMarkerClock();
};

void TimelineMathTest::roundHalfEven_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<qint64>("rounded");
    // Ties go to the even neighbour: 16.5 becomes 16 and 17.5 becomes 18, where rounding half away
    // from zero would give 17 for 16.5. Likewise -1.5 becomes -2.
    QTest::newRow("half to even below") << 16.5 << qint64(16);
    QTest::newRow("half to even above") << 17.5 << qint64(18);
    QTest::newRow("zero half") << 0.5 << qint64(0);
    QTest::newRow("below half") << 2.49 << qint64(2);
    QTest::newRow("above half") << 2.51 << qint64(3);
    QTest::newRow("negative half") << -1.5 << qint64(-2);
}

void TimelineMathTest::roundHalfEven() {
    QFETCH(double, value);
    QFETCH(qint64, rounded);
    QCOMPARE(RoundHalfEven(value), rounded);
}

void TimelineMathTest::placedSideWidths_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("duration");
    QTest::addColumn<int>("currentLeft");
    QTest::addColumn<int>("currentRight");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    // The left width is 1 plus the start's share of 220 pixels, and the right width is 221 minus
    // the end's share. For 25–75 of 100 that gives 1 + 55 = 56 and 221 - 165 = 56; for a whole
    // file it gives 1 and 221 - 220 = 1.
    QTest::newRow("quarter to three quarters") << 25 << 75 << 100 << 1 << 1 << 56 << 56;
    QTest::newRow("whole file from the start") << 0 << 100 << 100 << 30 << 40 << 1 << 1;
    // A whole-file row computes a right width of 1, within 2 pixels of the
    // empty-list width, so the image stays at 2.
    QTest::newRow("end equals duration keeps 2") << 0 << 60 << 60 << 2 << 2 << 2 << 2;
    // A current width is kept while it is within 1 pixel of the computed one on the left or 2
    // pixels on the right; otherwise the computed width replaces it.
    QTest::newRow("left off by one kept") << 25 << 75 << 100 << 55 << 56 << 55 << 56;
    QTest::newRow("left off by two moved") << 25 << 75 << 100 << 54 << 56 << 56 << 56;
    QTest::newRow("right off by two kept") << 25 << 75 << 100 << 56 << 54 << 56 << 54;
    QTest::newRow("right off by three moved") << 25 << 75 << 100 << 56 << 53 << 56 << 56;
    // 3 / 8 × 220 = 82.5 rounds to 82; 7 / 8 × 220 = 192.5 rounds to 192.
    QTest::newRow("halves to even") << 3 << 7 << 8 << 1 << 1 << 83 << 29;
}

void TimelineMathTest::placedSideWidths() {
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(int, duration);
    QFETCH(int, currentLeft);
    QFETCH(int, currentRight);
    QFETCH(int, left);
    QFETCH(int, right);
    const TSideWidths placed = PlacedSideWidths(start, end, duration, {currentLeft, currentRight});
    QCOMPARE(placed.left, left);
    QCOMPARE(placed.right, right);
}

void TimelineMathTest::startPercent_data() {
    QTest::addColumn<int>("leftWidth");
    QTest::addColumn<int>("percent");
    // StartHandleLeft turns the left image width into the handle's x, which StartPercent reads as
    // a percent. Widths 1 to 5 read 0 %, 6 reads 1 %, 56 reads one under the 25 % it was placed
    // for, and from 218 up it is 100 %.
    QTest::newRow("fully left") << 1 << 0;
    QTest::newRow("last pixel of 0 %") << 5 << 0;
    QTest::newRow("first pixel of 1 %") << 6 << 1;
    QTest::newRow("placed for 25 %") << 56 << 24;
    QTest::newRow("first pixel of 100 %") << 218 << 100;
    QTest::newRow("against a far-right end") << 220 << 100;
}

void TimelineMathTest::startPercent() {
    QFETCH(int, leftWidth);
    QFETCH(int, percent);
    QCOMPARE(StartPercent(StartHandleLeft(leftWidth)), percent);
}

void TimelineMathTest::endPercent_data() {
    QTest::addColumn<int>("rightWidth");
    QTest::addColumn<int>("percent");
    // A right width of 1, which only dragging reaches, reads 101 %. Widths 2 to 4 read 100 %, and
    // from 217 up it is 0 %.
    QTest::newRow("dragged to the far right") << 1 << 101;
    QTest::newRow("empty-list width") << 2 << 100;
    QTest::newRow("last pixel of 100 %") << 4 << 100;
    QTest::newRow("placed for 75 %") << 56 << 75;
    QTest::newRow("first pixel of 0 %") << 217 << 0;
    QTest::newRow("fully left") << 220 << 0;
}

void TimelineMathTest::endPercent() {
    QFETCH(int, rightWidth);
    QFETCH(int, percent);
    QCOMPARE(EndPercent(EndHandleLeft(rightWidth)), percent);
}

void TimelineMathTest::placeThenDragBackIsCoarser() {
    // A row trimmed at 25 s of 100 s reads back as 24 s from its handle.
    const TSideWidths placed = PlacedSideWidths(25, 75, 100, {});
    // The 25 s start placed on the bar reads back as 24 % and so 24 s of 100, while the 75 s end
    // survives the round trip.
    QCOMPARE(PercentOfDuration(StartPercent(StartHandleLeft(placed.left)), 100), 24);
    QCOMPARE(PercentOfDuration(EndPercent(EndHandleLeft(placed.right)), 100), 75);
}

void TimelineMathTest::percentOfDuration() {
    // 101 % of 200 s is 202 s, since only the end handle's far-right reading exceeds 100 %. 24 %
    // of 7 s is 1.68 s, and 101 × 40 000 000 is past 2^31 - 1.
    QCOMPARE(PercentOfDuration(101, 200), 202);  // 00:03:22
    QCOMPARE(PercentOfDuration(100, 200), 200);
    QCOMPARE(PercentOfDuration(24, 7), 1);                 // truncated
    QCOMPARE(PercentOfDuration(101, 40000000), 40400000);  // no 32-bit overflow
}

void TimelineMathTest::nudgeStep_data() {
    QTest::addColumn<int>("pressed");
    QTest::addColumn<int>("held");
    QTest::addColumn<int>("keys");
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<int>("step");
    const int left = Qt::LeftButton, right = Qt::RightButton;
    const int ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier, alt = Qt::AltModifier;
    // A left click steps 5 pixels, Ctrl alone 1 and Shift alone 10. Any other modifier mix, a
    // double click or a second held button falls back to 5, the keypad flag is ignored, and the
    // right button gives 0, meaning no nudge.
    QTest::newRow("plain") << left << left << 0 << false << 5;
    QTest::newRow("ctrl") << left << left << ctrl << false << 1;
    QTest::newRow("shift") << left << left << shift << false << 10;
    QTest::newRow("ctrl shift counts as plain") << left << left << (ctrl | shift) << false << 5;
    QTest::newRow("ctrl alt") << left << left << (ctrl | alt) << false << 5;
    QTest::newRow("ctrl with right held too") << left << (left | right) << ctrl << false << 5;
    QTest::newRow("ctrl double click") << left << left << ctrl << true << 5;
    QTest::newRow("keypad flag ignored") << left << left << (ctrl | int(Qt::KeypadModifier)) << false << 1;
    QTest::newRow("right button") << right << right << 0 << false << 0;
    QTest::newRow("right button with ctrl") << right << right << ctrl << false << 0;
}

void TimelineMathTest::nudgeStep() {
    QFETCH(int, pressed);
    QFETCH(int, held);
    QFETCH(int, keys);
    QFETCH(bool, doubleClick);
    QFETCH(int, step);
    QCOMPARE(
        NudgeStep(Qt::MouseButton(pressed), Qt::MouseButtons(held), Qt::KeyboardModifiers(keys), doubleClick),
        step);
}

void TimelineMathTest::canNudge() {
    // A nudge needs the clicked width to be wider than the step, and the two side widths plus 45
    // must fit within the 260-pixel bar; one pixel more is refused.
    QVERIFY(CanNudge(6, 5, {6, 1}));
    QVERIFY(!CanNudge(5, 5, {5, 1}));        // not wider than the step
    QVERIFY(CanNudge(114, 10, {114, 101}));  // 114 + 101 + 45 = 260
    QVERIFY(!CanNudge(115, 10, {115, 101}));
}

void TimelineMathTest::strictInteger_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("value");
    // Leading blanks and one sign are accepted, followed by digits within the 32-bit int range. A
    // trailing blank, colon, decimal point, lone sign, empty text or 2^31 is refused.
    QTest::newRow("two digits") << "07" << true << 7;
    QTest::newRow("leading blanks") << "  5" << true << 5;
    QTest::newRow("signs") << "-3" << true << -3;
    QTest::newRow("plus") << "+4" << true << 4;
    QTest::newRow("largest") << "2147483647" << true << 2147483647;
    QTest::newRow("smallest") << "-2147483648" << true << int(-2147483647 - 1);
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("trailing blank") << "5 " << false << 0;
    QTest::newRow("colon") << "1:" << false << 0;
    QTest::newRow("sign alone") << "-" << false << 0;
    QTest::newRow("too large") << "2147483648" << false << 0;
    QTest::newRow("decimal") << "1.5" << false << 0;
}

void TimelineMathTest::strictInteger() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, value);
    if (valid) {
        QCOMPARE(StrictInteger(text), value);
        return;
    }
    try {
        StrictInteger(text);
        QFAIL("no conversion error");
    } catch (const EConvertError& error) {
        QCOMPARE(error.Message, QString("'%1' is not a valid integer value").arg(text));
    }
}

void TimelineMathTest::correctTypedTimes_data() {
    QTest::addColumn<QString>("duration");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("newStart");
    QTest::addColumn<QString>("newEnd");
    QTest::addColumn<qint64>("cut");
    QTest::addColumn<qint64>("seek");
    // A start past the 60 s file is held at 60 s, which leaves nothing to cut and seeks to 60 s.
    QTest::newRow("start beyond the duration") << "00:01:00"
                                               << "00:02:00"
                                               << "00:01:00"
                                               << "00:01:00"
                                               << "00:01:00" << qint64(0) << qint64(60);
    // An end past the file is held at the duration, so the whole 60 s is cut from the start at 0.
    QTest::newRow("end beyond the duration") << "00:01:00"
                                             << "00:00:00"
                                             << "00:05:00"
                                             << "00:00:00"
                                             << "00:01:00" << qint64(60) << qint64(0);
    // A cleared end becomes the duration: the cut is 60 - 10 = 50 s, and the seek goes to the 10 s
    // start.
    QTest::newRow("end cleared") << "00:01:00"
                                 << "00:00:10"
                                 << ""
                                 << "00:00:10"
                                 << "00:01:00" << qint64(50) << qint64(10);
    // A cleared start becomes 0, so the cut is the 40 s up to the end.
    QTest::newRow("start cleared") << "00:01:00"
                                   << ""
                                   << "00:00:40"
                                   << "00:00:00"
                                   << "00:00:40" << qint64(40) << qint64(0);
    // An end before the start is raised to the start, which leaves a cut of 0 and a seek to 30 s.
    QTest::newRow("end before start") << "00:01:00"
                                      << "00:00:30"
                                      << "00:00:20"
                                      << "00:00:30"
                                      << "00:00:30" << qint64(0) << qint64(30);
    // Inside an hour-long file both times stand: the cut is the 600 s between them, and the seek
    // goes to the 10-minute start.
    QTest::newRow("inside the file") << "01:00:00"
                                     << "00:10:00"
                                     << "00:20:00"
                                     << "00:10:00"
                                     << "00:20:00" << qint64(600) << qint64(600);
    // The end receives the typed start, which is kept because the old end
    // was below the duration.
    QTest::newRow("start beyond both") << "00:01:00"
                                       << "00:02:00"
                                       << "00:00:50"
                                       << "00:01:00"
                                       << "00:02:00" << qint64(0) << qint64(60);
}

void TimelineMathTest::correctTypedTimes() {
    QFETCH(QString, duration);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, newStart);
    QFETCH(QString, newEnd);
    QFETCH(qint64, cut);
    QFETCH(qint64, seek);
    const TTrimCorrection corrected = CorrectTypedTimes({duration, start, end});
    QCOMPARE(corrected.start, newStart);
    QCOMPARE(corrected.end, newEnd);
    QCOMPARE(corrected.cutSeconds, cut);
    QCOMPARE(corrected.seekSeconds, seek);
}

void TimelineMathTest::correctTypedTimesRejectsBrokenText() {
    // "0a" is not a number, and "00:01" lacks one of the three fields.
    QVERIFY_THROWS_EXCEPTION(EConvertError, CorrectTypedTimes({"00:01:00", "0a:00:00", "00:00:30"}));
    QVERIFY_THROWS_EXCEPTION(EConvertError, CorrectTypedTimes({"00:01", "00:00:00", "00:00:30"}));
}

// A row pauses at its own End Time; one that runs to the end of its file is
// stopped there instead.
void TimelineMathTest::endMarkerClock() {
    // An end before the file's end yields its own clock text, while an end at or past the duration
    // yields empty text.
    QCOMPARE(EndMarkerClock(30, 60), QString("00:00:30"));
    QCOMPARE(EndMarkerClock(0, 60), QString("00:00:00"));
    QVERIFY(EndMarkerClock(60, 60).isEmpty());
    QVERIFY(EndMarkerClock(61, 60).isEmpty());  // the end handle at 101 %
}

// No QApplication is built, since these functions use no widgets.
QTEST_APPLESS_MAIN(TimelineMathTest)
#include "tst_timelineMath.moc"
