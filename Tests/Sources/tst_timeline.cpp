// The trim timeline on the main window: placing the handles for a row,
// dragging and nudging them, and committing typed trim times.
#include <QAbstractButton>
#include <QLineEdit>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

#include "Common/PlatformErrors.h"
#include "Common/UnitCommonLib.h"
#include "Common/UnitCustomProc.h"
#include "Shell/UnitConvert.h"
#include "Sources/TimelineBar.h"
#include "SourcesWindow.h"
#include "WindowControls.h"

namespace {

TTimelineBar* Bar() {
    return MainControl<TTimelineBar>("pnlTimeline");
}

// Drags a handle by `pixels` with the left button, in small steps. Each
// move is aimed at a fixed point of the screen, since the handle moves along.
void Drag(TTimelineHandle* handle, int pixels) {
    // The grip (9, 9) is the middle of the 19 × 19 handle, so the press, every move and the
    // release land on the handle itself.
    const QPoint grip(9, 9);
    const QPoint start = handle->mapToGlobal(grip);
    QTest::mousePress(handle, Qt::LeftButton, {}, grip);
    // A drag of -200 pixels makes 20 moves of -10; a 1-pixel drag still makes one move. Because
    // pixels * i / steps uses integer division, the last move lands on exactly `pixels`.
    const int steps = std::max(1, std::abs(pixels) / 10);
    for (int i = 1; i <= steps; ++i)
        QTest::mouseMove(handle, handle->mapFromGlobal(start + QPoint(pixels * i / steps, 0)));
    // The release goes to the same end point as the last move, so it adds no offset of its own.
    QTest::mouseRelease(handle, Qt::LeftButton, {}, handle->mapFromGlobal(start + QPoint(pixels, 0)));
}

// Opens the time editor of a cell, types into it and commits with Enter.
void TypeTime(QTreeWidgetItem* row, int column, const QString& keys, bool clear = false) {
    QTreeWidget* grid = MainControl<QTreeWidget>("dxTreeSourceFileInfo");
    // NoUpdate makes the cell current without touching the rows Select chose, so an edit that
    // applies to every selected row still sees the test's selection.
    grid->setCurrentItem(row, column, QItemSelectionModel::NoUpdate);
    grid->editItem(row, column);
    auto* editor = grid->findChild<QLineEdit*>("TimeEditor");
    // A failing QVERIFY returns from this helper only; the failure is still recorded against the
    // calling test.
    QVERIFY(editor);
    if (clear) {
        // Selecting all and deleting leaves the field empty, which the "end cleared" row relies on
        // to ask for the default end.
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Delete);
    }
    QTest::keyClicks(editor, keys);
    QTest::keyClick(editor, Qt::Key_Return);
    // The editor commits once it has closed, and the check runs after that.
    QTRY_VERIFY(!grid->findChild<QLineEdit*>("TimeEditor"));
    QCoreApplication::processEvents();
}

// Counts the paint events `widget` receives while it lives.
class PaintCounter : public QObject {
public:
    // The counter keeps a reference, so it must not outlive `paints`. Destroying a QObject that
    // serves as an event filter removes it from the widget.
    PaintCounter(QWidget* widget, int& paints) : paints(paints) { widget->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        // Returning false lets the paint go on, so counting changes nothing that is drawn.
        return false;
    }

private:
    int& paints;
};

}  // namespace

class TimelineTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void barAtStart();
    void handlesAreNotRedrawnWhileNothingChanges();
    void placedForTheSelectedRow();
    void wholeFileRowKeepsTheEmptyListWidth();
    void dragStartHandleToTheEnds();
    void endHandleFarRightIsOneHundredAndOnePercent();
    void placementIsCoarserThanSeconds();
    void selectedRowsAreWrittenAlike();
    void nudges_data();
    void nudges();
    void typedTimes_data();
    void typedTimes();
    void typingOverwritesUnderTheCursor();
    void editRevalidatesEverySelectedRow();
    void brokenTimeTextRaisesConversionError();
    void handleMoveCutsTheSelectedRowOnly();

private:
    // It is made anew in init and destroyed in cleanup, so each test starts from an empty source
    // list and the bar's default placement.
    std::unique_ptr<SourcesWindow> window_;
};

void TimelineTest::init() {
    window_ = std::make_unique<SourcesWindow>();
}

void TimelineTest::cleanup() {
    window_.reset();
}

void TimelineTest::barAtStart() {
    // 260 = 1 + 19 + 220 + 19 + 1: the two side images, the two handles and the kept span, as the
    // following lines check one by one.
    QCOMPARE(Bar()->size(), QSize(260, 19));
    QCOMPARE(Bar()->palette().color(QPalette::Window), QColor(61, 65, 77));
    QCOMPARE(Bar()->imgBeforeStart->width(), 1);
    QCOMPARE(Bar()->hdlStart->geometry(), QRect(1, 0, 19, 19));
    QCOMPARE(Bar()->imgKept->width(), 220);
    QCOMPARE(Bar()->hdlEnd->geometry(), QRect(240, 0, 19, 19));
    QCOMPARE(Bar()->imgAfterEnd->width(), 1);
    QCOMPARE(Bar()->imgL->size(), QSize(17, 19));
    QVERIFY(Bar()->imgL->isHidden() && Bar()->imgR->isHidden());
    // The handle timer runs every 10 ms even before any row exists.
    QCOMPARE(Bar()->tmrPaintSP->interval(), 10);
    QVERIFY(Bar()->tmrPaintSP->isActive());
    // Not ready until a row has been placed on the bar.
    QVERIFY(!PreviewPanel()->TimelineReady());
}

// The handle timer checks the handles' look every tick, but a handle whose
// look is on screen already is not painted again: every paint of a widget
// makes the whole window, video view included, be composed anew.
void TimelineTest::handlesAreNotRedrawnWhileNothingChanges() {
    QVERIFY(QTest::qWaitForWindowExposed(FrmMainForm));
    TTimelineHandle* handle = Bar()->hdlStart;
    QTRY_VERIFY(handle->LookIsCurrent());
    int paints = 0;
    PaintCounter counter(handle, paints);
    // 300 ms spans about thirty 10 ms ticks, and none of them may repaint a handle whose look has
    // not changed.
    QTest::qWait(300);
    QCOMPARE(paints, 0);

    // Widening the start side moves the handle, so at least one paint must follow and the look
    // must then settle again.
    Bar()->SetBeforeStartWidth(40);
    QTRY_VERIFY(paints > 0);
    QTRY_VERIFY(handle->LookIsCurrent());
}

void TimelineTest::placedForTheSelectedRow() {
    // The arguments are path, duration, start and end: a 100 s file trimmed to 25–75 s. 25 % of
    // the 220-pixel span is 55 pixels, plus the 1-pixel minimum, which gives 56; the end side
    // mirrors this for 75 %.
    window_->AddRow("/a.mp4", "00:01:40", "00:00:25", "00:01:15");
    window_->Select({0});
    SourceListPanel()->SelectSourceRow();
    QCOMPARE(Bar()->BeforeStartWidth(), 56);
    QCOMPARE(Bar()->AfterEndWidth(), 56);
    QCOMPARE(Bar()->hdlStart->x(), 56);
    // 260 - 19 - 56 = 185, the end handle set against a 56-pixel right image.
    QCOMPARE(Bar()->hdlEnd->x(), 260 - 19 - 56);
    QCOMPARE(PreviewPanel()->TimelineDuration(), 100);
    QVERIFY(PreviewPanel()->TimelineReady());
}

void TimelineTest::wholeFileRowKeepsTheEmptyListWidth() {
    window_->AddRow("/a.mp4", "00:01:00", "00:00:00", "00:01:00");
    // Clearing the list sets the right image to the 2-pixel empty-list width that the next row is
    // compared with.
    MainControl<QAbstractButton>("btnClearFile")->click();
    QCOMPARE(Bar()->AfterEndWidth(), 2);
    window_->AddRow("/b.mp4", "00:01:00", "00:00:00", "00:01:00");
    window_->Select({0});
    SourceListPanel()->SelectSourceRow();
    QCOMPARE(Bar()->BeforeStartWidth(), 2);
    QCOMPARE(Bar()->AfterEndWidth(), 2);
    Drag(Bar()->hdlEnd, -1);  // any move writes the end back
    Drag(Bar()->hdlEnd, 1);
    QCOMPARE(window_->Row(0).at(5), QString("00:01:00"));  // 2 pixels map to 100 %
}

void TimelineTest::dragStartHandleToTheEnds() {
    window_->AddRow("/a.mp4", "00:01:40", "00:00:25", "00:01:15");
    window_->Select({0});
    SourceListPanel()->SelectSourceRow();
    QSignalSpy startMoves(PreviewPanel(), &TPreviewPanel::StartHandleMoved);
    // The drag overshoots the left edge; the side image stops at its 1-pixel minimum, which reads
    // as 0 %.
    Drag(Bar()->hdlStart, -200);
    QCOMPARE(Bar()->BeforeStartWidth(), 1);
    QCOMPARE(window_->Row(0).at(4), QString("00:00:00"));
    QVERIFY(!startMoves.isEmpty());
    // The signal carries the start in seconds of the row's 100 s, here 0.
    QCOMPARE(startMoves.last().first().toLongLong(), 0);
    // Against an end handle at the far right the start reaches 100 %.
    Drag(Bar()->hdlEnd, 200);
    QCOMPARE(Bar()->AfterEndWidth(), 1);
    // The start stops once the kept image is down to 1 pixel: 220 + 19 + 1 + 19 + 1 = 260.
    Drag(Bar()->hdlStart, 300);
    QCOMPARE(Bar()->BeforeStartWidth(), 220);
    QCOMPARE(Bar()->imgKept->width(), 1);
    QCOMPARE(window_->Row(0).at(4), QString("00:01:40"));
    QCOMPARE(startMoves.last().first().toLongLong(), 100);
    QCOMPARE(window_->Row(0).at(6), QString("00:00:01"));  // 101 s end, 100 s start
}

void TimelineTest::endHandleFarRightIsOneHundredAndOnePercent() {
    // On a 200 s file, 101 % is 202 s. Since the start is 0, both the end and the cut read
    // 00:03:22.
    window_->AddRow("/a.mp4", "00:03:20", "00:00:00", "00:02:00");
    window_->Select({0});
    SourceListPanel()->SelectSourceRow();
    Drag(Bar()->hdlEnd, 300);
    QCOMPARE(Bar()->AfterEndWidth(), 1);
    QCOMPARE(window_->Row(0).at(5), QString("00:03:22"));
    QCOMPARE(window_->Row(0).at(6), QString("00:03:22"));
}

void TimelineTest::placementIsCoarserThanSeconds() {
    window_->AddRow("/a.mp4", "00:01:40", "00:00:25", "00:01:15");
    window_->Select({0});
    SourceListPanel()->SelectSourceRow();
    // Dragging 30 pixels out and 30 back returns the left image to 56, but the row now reads 24 %
    // (24 s), not the 25 s it was added with, so the cut becomes 75 - 24 = 51 s.
    Drag(Bar()->hdlStart, 30);
    Drag(Bar()->hdlStart, -30);
    QCOMPARE(Bar()->BeforeStartWidth(), 56);
    QCOMPARE(window_->Row(0).at(4), QString("00:00:24"));
    QCOMPARE(window_->Row(0).at(6), QString("00:00:51"));
}

void TimelineTest::selectedRowsAreWrittenAlike() {
    window_->AddRow("/long.mp4", "00:01:40", "00:00:00", "00:01:40");
    window_->AddRow("/other.mp4", "00:00:30", "00:00:00", "00:00:30");
    window_->AddRow("/short.mp4", "00:00:50", "00:00:00", "00:00:50");
    // Rows 0 and 2 are selected, and row 1 is left out as a control.
    window_->Select({0, 2});
    SourceListPanel()->SelectSourceRow();  // placed for the last selected row
    QCOMPARE(PreviewPanel()->TimelineDuration(), 50);
    Drag(Bar()->hdlStart, 110);  // left image 112: 50 %
    // The start is taken from the bar's 50 s: 50 % is 25 s. Those same seconds are written to both
    // selected rows, even though row 0 is 100 s long. Each cut comes from that row's own end: 100
    // - 25 = 75 s and 50 - 25 = 25 s.
    QCOMPARE(window_->Row(0).at(4), QString("00:00:25"));
    QCOMPARE(window_->Row(2).at(4), QString("00:00:25"));
    QCOMPARE(window_->Row(0).at(6), QString("00:01:15"));
    QCOMPARE(window_->Row(2).at(6), QString("00:00:25"));
    QCOMPARE(window_->Row(1).at(4), QString("00:00:00"));  // not selected
    Drag(Bar()->hdlEnd, -50);
    // The end drag writes one and the same end time to both selected rows.
    QCOMPARE(window_->Row(0).at(5), window_->Row(2).at(5));
}

void TimelineTest::nudges_data() {
    QTest::addColumn<bool>("startSide");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("keys");
    QTest::addColumn<int>("width");     // the clicked image before
    QTest::addColumn<int>("expected");  // and after
    QTest::addColumn<QString>("time");  // what the row reads then; empty: unchanged
    const int left = Qt::LeftButton;
    const int ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier;
    // On a 100 s row the percent of the new width equals its seconds. Plain nudges take a 56-pixel
    // image down to 51 (22 s), Ctrl takes it to 55 (24 s), Shift to 46 (20 s), and Ctrl with Shift
    // counts as plain.
    QTest::newRow("start plain") << true << left << 0 << 56 << 51 << "00:00:22";
    QTest::newRow("start ctrl") << true << left << ctrl << 56 << 55 << "00:00:24";
    QTest::newRow("start shift") << true << left << shift << 56 << 46 << "00:00:20";
    QTest::newRow("start ctrl shift") << true << left << (ctrl | shift) << 56 << 51 << "00:00:22";
    // The right button does not nudge. A 5-pixel image cannot lose a 5-pixel step, so it stays as
    // it is.
    QTest::newRow("start right button") << true << int(Qt::RightButton) << 0 << 56 << 56 << "";
    QTest::newRow("start not wider than the step") << true << left << 0 << 5 << 5 << "";
    // On the end side, narrowing the right image moves the end later: 51 pixels read 78 s and 46
    // read 80 s.
    QTest::newRow("end plain") << false << left << 0 << 56 << 51 << "00:01:18";
    QTest::newRow("end shift") << false << left << shift << 56 << 46 << "00:01:20";
    QTest::newRow("end right button") << false << int(Qt::RightButton) << 0 << 56 << 56 << "";
}

void TimelineTest::nudges() {
    QFETCH(bool, startSide);
    QFETCH(int, button);
    QFETCH(int, keys);
    QFETCH(int, width);
    QFETCH(int, expected);
    QFETCH(QString, time);
    window_->AddRow("/a.mp4", "00:01:40", "00:00:30", "00:01:10");
    window_->Select({0});
    SourceListPanel()->SelectSourceRow();
    TTimelineImage* image = startSide ? Bar()->imgBeforeStart : Bar()->imgAfterEnd;
    // Setting the width directly does not write the row; the unchanged cases still read the 30 s
    // start and 70 s end the row was added with.
    if (startSide)
        Bar()->SetBeforeStartWidth(width);
    else
        Bar()->SetAfterEndWidth(width);
    // The point (2, 9) lies inside the image even at its 5-pixel width.
    QTest::mouseClick(image, Qt::MouseButton(button), Qt::KeyboardModifiers(keys), QPoint(2, 9));
    QCOMPARE(startSide ? Bar()->BeforeStartWidth() : Bar()->AfterEndWidth(), expected);
    const int column = startSide ? 4 : 5;
    QCOMPARE(window_->Row(0).at(column), time.isEmpty() ? (startSide ? "00:00:30" : "00:01:10") : time);
}

// The typed digits fill the HH:MM:SS field, so "000200" is 00:02:00, on a 60 s file. A refused
// edit leaves the row as it was added, with its cut reading the file's duration, and puts the
// refusal in the cell's tool tip.
void TimelineTest::typedTimes_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("clear");
    QTest::addColumn<QStringList>("trim");  // start, end, cut after the edit
    QTest::addColumn<QString>("refusal");   // what the cell says; empty: nothing
    // A typed start past the end is refused, the old start kept.
    QTest::newRow("start beyond the duration")
        << "00:00:00"
        << "00:01:00" << 4 << "000200" << false << QStringList{"00:00:00", "00:01:00", "00:01:00"}
        << "The Start Time must be before the End Time (00:01:00).";
    // An end past the file is held to 60 s without any refusal.
    QTest::newRow("end beyond the duration")
        << "00:00:00"
        << "00:00:40" << 5 << "000500" << false << QStringList{"00:00:00", "00:01:00", "00:01:00"} << "";
    // A cleared end falls back to the duration, giving a cut of 60 - 10 = 50 s.
    QTest::newRow("end cleared") << "00:00:10"
                                 << "00:00:40" << 5 << "" << true
                                 << QStringList{"00:00:10", "00:01:00", "00:00:50"} << "";
    QTest::newRow("end before start")
        << "00:00:30"
        << "00:00:50" << 5 << "000020" << false << QStringList{"00:00:30", "00:00:50", "00:01:00"}
        << "The End Time must be after the Start Time (00:00:30).";
    QTest::newRow("end at the start")
        << "00:00:30"
        << "00:00:50" << 5 << "000030" << false << QStringList{"00:00:30", "00:00:50", "00:01:00"}
        << "The End Time must be after the Start Time (00:00:30).";
    // 75 minutes is held to 59, which gives 00:59:00; that is past the 40 s end, so the edit is
    // refused.
    QTest::newRow("minutes held to 59")
        << "00:00:00"
        << "00:00:40" << 4 << "007500" << false << QStringList{"00:00:00", "00:00:40", "00:01:00"}
        << "The Start Time must be before the End Time (00:00:40).";
    QTest::newRow("start within the trim")
        << "00:00:00"
        << "00:00:40" << 4 << "000010" << false << QStringList{"00:00:10", "00:00:40", "00:00:30"} << "";
}

void TimelineTest::typedTimes() {
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(bool, clear);
    QFETCH(QStringList, trim);
    QFETCH(QString, refusal);
    QTreeWidgetItem* row = window_->AddRow("/a.mp4", "00:01:00", start, end);
    window_->Select({0});
    TypeTime(row, column, typed, clear);
    // mid(4, 3) takes the start, end and cut columns in that order.
    QCOMPARE(window_->Row(0).mid(4, 3), trim);
    QCOMPARE(row->toolTip(column), refusal);
}

// A typed digit overwrites the one under the cursor and the cursor moves on
// over the colons, as in any time field.
void TimelineTest::typingOverwritesUnderTheCursor() {
    QTreeWidgetItem* row = window_->AddRow("/a.mp4", "00:20:00", "00:00:00", "00:00:30");
    window_->Select({0});
    QTreeWidget* grid = MainControl<QTreeWidget>("dxTreeSourceFileInfo");
    grid->setCurrentItem(row, 5, QItemSelectionModel::NoUpdate);
    grid->editItem(row, 5);
    auto* editor = grid->findChild<QLineEdit*>("TimeEditor");
    QVERIFY(editor);
    // Home puts the cursor on the first digit. The four digits overwrite 00:00, skipping the
    // colon, and the seconds 30 stay; 15:30 fits within the 20-minute file, and the cut is 15:30 -
    // 0.
    QTest::keyClick(editor, Qt::Key_Home);
    QTest::keyClicks(editor, "0015");
    QCOMPARE(editor->text(), QString("00:15:30"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(!grid->findChild<QLineEdit*>("TimeEditor"));
    QCoreApplication::processEvents();
    QCOMPARE(window_->Row(0).mid(4, 3), QStringList({"00:00:00", "00:15:30", "00:15:30"}));
}

void TimelineTest::editRevalidatesEverySelectedRow() {
    QTreeWidgetItem* first = window_->AddRow("/a.mp4", "00:01:00", "00:00:00", "00:01:00");
    // Rows 1 and 2 are 30 s files whose 9-minute end lies past their duration.
    window_->AddRow("/b.mp4", "00:00:30", "00:00:00", "00:09:00");
    window_->AddRow("/c.mp4", "00:00:30", "00:00:00", "00:09:00");
    window_->Select({0, 1});
    // Typing a start on row 0 revalidates row 1 as well: its end is cut back to its 30 s duration
    // and its cut set to 30 s. Its start stays 0, so the typed start is not copied to it.
    TypeTime(first, 4, "000010");
    QCOMPARE(window_->Row(0).mid(4, 3), QStringList({"00:00:10", "00:01:00", "00:00:50"}));
    QCOMPARE(window_->Row(1).mid(4, 3), QStringList({"00:00:00", "00:00:30", "00:00:30"}));
    QCOMPARE(window_->Row(2).at(5), QString("00:09:00"));  // not selected
}

void TimelineTest::brokenTimeTextRaisesConversionError() {
    window_->AddRow("/a.mp4", "00:01:00", "0x:00:00", "00:00:40");
    window_->Select({0});
    // The edit handler is called directly, without an editor, so the unparsable start reaches the
    // conversion and its EConvertError passes out.
    QVERIFY_THROWS_EXCEPTION(EConvertError, SourceListPanel()->dxTreeSourceFileInfoEdited());
}

// Two files whose names differ only in letter case are two rows: a handle
// move writes the Cut Time of the selected row from that row's own times.
void TimelineTest::handleMoveCutsTheSelectedRowOnly() {
    window_->AddRow("/clips/Clip.mp4", "00:01:40", "00:00:00", "00:01:40");
    window_->AddRow("/clips/clip.mp4", "00:01:40", "00:00:10", "00:00:30");
    window_->Select({0});
    SourceListPanel()->SelectSourceRow();
    // 56 pixels read 24 % of the 100 s file. SetStartTimeAndPlay writes 24 s, and the cut becomes
    // 100 - 24 = 76 s. Row 1 keeps the cut it was added with.
    Bar()->SetBeforeStartWidth(56);
    PreviewPanel()->SetStartTimeAndPlay();
    QCOMPARE(window_->Row(0).mid(4, 3), QStringList({"00:00:24", "00:01:40", "00:01:16"}));
    QCOMPARE(window_->Row(1).mid(4, 3), QStringList({"00:00:10", "00:00:30", "00:01:40"}));
}

QTEST_MAIN(TimelineTest)
#include "tst_timeline.moc"
