// What a screen reader meets: the clock speaks its time, the trim handles are
// sliders with their seconds, the progress window is a dialog whose status
// line can be read, and a batch that converted every file is announced.
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QLabel>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

#include "BatchFixture.h"
#include "Engine/UnitConverting.h"
#include "LogMessages.h"
#include "MediaFixtures.h"
#include "Shell/UnitConvert.h"
#include "Sources/TimelineBar.h"
#include "WindowControls.h"

namespace {

QAccessibleInterface* Spoken(QObject* control) {
    return QAccessible::queryAccessibleInterface(control);
}

// The texts of every accessible under the interface, by depth.
QStringList NamesUnder(QAccessibleInterface* node) {
    QStringList names{node->text(QAccessible::Name)};
    for (int i = 0; i < node->childCount(); ++i) names << NamesUnder(node->child(i));
    return names;
}

}  // namespace

class ScreenReaderTest : public QObject {
    Q_OBJECT

    std::unique_ptr<BatchFixture> fixture;

private Q_SLOTS:
    void init() {
        fixture = std::make_unique<BatchFixture>(false);
        QVERIFY(fixture->app.isValid());
    }

    void cleanup() { fixture.reset(); }

    // The clock is named by the time it shows, so the name changes as a
    // file plays; what it is stays in its description.
    void clockSpeaksItsTime() {
        auto* clock = PreviewPanel()->findChild<QLabel*>("pnlCurTime");
        QAccessibleInterface* spoken = Spoken(clock);
        QCOMPARE(spoken->text(QAccessible::Name), QString("00:00:00"));
        QCOMPARE(spoken->text(QAccessible::Description), QString("Playing position"));
        clock->setText("00:01:07");
        QCOMPARE(spoken->text(QAccessible::Name), QString("00:01:07"));
    }

    // Each handle is a slider from 0 to the row's duration whose value is
    // the row's own time while it stays where it was placed (its place,
    // measured back, may read a second short), and the second it writes
    // into the row once a key moved it.
    void handlesAreSlidersOfTheirSeconds_data() {
        QTest::addColumn<QString>("handle");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("key");
        QTest::addColumn<qint64>("start");
        QTest::addColumn<qint64>("end");
        QTest::addColumn<qint64>("duration");
        QTest::newRow("start") << "hdlStart"
                               << "Trim start" << int(Qt::Key_Right) << qint64(30) << qint64(90)
                               << qint64(120);
        QTest::newRow("end") << "hdlEnd"
                             << "Trim end" << int(Qt::Key_Left) << qint64(30) << qint64(90) << qint64(120);
        // 5 s of 30 measures back to 4 s from the start handle's place.
        QTest::newRow("start, typed 5 of 30")
            << "hdlStart"
            << "Trim start" << int(Qt::Key_Right) << qint64(5) << qint64(15) << qint64(30);
        QTest::newRow("end, typed 15 of 30")
            << "hdlEnd"
            << "Trim end" << int(Qt::Key_Left) << qint64(5) << qint64(15) << qint64(30);
    }
    void handlesAreSlidersOfTheirSeconds() {
        QFETCH(QString, handle);
        QFETCH(QString, name);
        QFETCH(int, key);
        QFETCH(qint64, start);
        QFETCH(qint64, end);
        QFETCH(qint64, duration);
        auto* slider = PreviewPanel()->findChild<TTimelineHandle*>(handle);
        QAccessibleInterface* spoken = Spoken(slider);
        QCOMPARE(spoken->role(), QAccessible::Slider);
        QCOMPARE(spoken->text(QAccessible::Name), name);
        QAccessibleValueInterface* value = spoken->valueInterface();
        QVERIFY(value);

        PreviewPanel()->PlaceHandles(start, end, duration);
        QCOMPARE(value->minimumValue().toLongLong(), 0);
        QCOMPARE(value->maximumValue().toLongLong(), duration);
        const qint64 placed = handle == "hdlStart" ? start : end;
        QCOMPARE(value->currentValue().toLongLong(), placed);
        QCOMPARE(spoken->text(QAccessible::Value), QTime(0, 0).addSecs(placed).toString("hh:mm:ss"));

        QSignalSpy moved(PreviewPanel(), handle == "hdlStart" ? &TPreviewPanel::StartHandleMoved
                                                              : &TPreviewPanel::EndHandleMoved);
        slider->setFocus();
        QTest::keyClick(slider, Qt::Key(key), Qt::ShiftModifier);
        QCOMPARE(moved.size(), 1);
        const qint64 written = moved.last().first().toLongLong();
        QVERIFY(written != placed);
        QCOMPARE(value->currentValue().toLongLong(), written);
        QCOMPARE(spoken->text(QAccessible::Value), QTime(0, 0).addSecs(written).toString("hh:mm:ss"));
    }

    // The progress window is a dialog named "Converting"; the encoder's
    // status line is read as it is shown.
    void progressWindowIsADialogWithAReadableStatus() {
        QAccessibleInterface* spoken = Spoken(frmConverting);
        QCOMPARE(spoken->role(), QAccessible::Dialog);
        QCOMPARE(spoken->text(QAccessible::Name), QString("Converting"));
        frmConverting->SetStatusText("frame=  250 fps= 50 time=00:00:10.00");
        QVERIFY2(NamesUnder(spoken).contains("frame=  250 fps= 50 time=00:00:10.00"),
                 qPrintable(NamesUnder(spoken).join(" | ")));
    }

    // A batch that converted every file says so in the footer, where a
    // reader hears it; a batch with a failed file leaves the footer empty.
    void successfulBatchIsAnnounced_data() {
        QTest::addColumn<bool>("converts");
        QTest::addColumn<QString>("footer");
        QTest::newRow("converted") << true << "Conversion finished: 1 file converted.";
        QTest::newRow("failed") << false << "";
    }
    void successfulBatchIsAnnounced() {
        QFETCH(bool, converts);
        QFETCH(QString, footer);
        const QString source = fixture->app.filePath("holiday-beach.mp4");
        QVERIFY(QFile::copy(TestClip("screenreader-4s.mp4", 4), source));
        QFile::remove(fixture->app.filePath("encx"));
        QVERIFY(QFile::copy(STANDIN_ENCODER, fixture->app.filePath("encx")));
        qputenv("STANDIN_SCRIPT", (converts ? "copy:" + source : QString("exit:1")).toUtf8());
        MainControl<QTreeWidget>("dxTreeSourceFileInfo")
            ->addTopLevelItem(new QTreeWidgetItem(
                {"True", source, "1 MB", "00:00:04", "00:00:00", "00:00:04", "00:00:04"}));
        auto* label = MainControl<QLabel>("lblBatchEnd");
        FrmMainForm->btnConvertClick();
        QCOMPARE(label->text(), footer);
        QCOMPARE(Spoken(label)->text(QAccessible::Name), footer);
    }
};

QTEST_MAIN(ScreenReaderTest)
#include "tst_screenReader.moc"
