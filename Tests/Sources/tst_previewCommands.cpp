// The preview's commands and states on the main window, playing generated
// clips for real with no video output: play, pause, stop, the end marker,
// the end of the file, a refused partial rendering, and how selecting rows
// and moving the start handle reach the preview.
#include <QAbstractButton>
#include <QLabel>
#include <QSet>
#include <QSlider>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

#include "Common/UnitCommonLib.h"
#include "Common/UnitCustomProc.h"
#include "MediaFixtures.h"
#include "Platform/PreviewPlayer.h"
#include "ScriptedDialogs.h"
#include "Shell/UnitConvert.h"
#include "SourceClips.h"
#include "Sources/PreviewArea.h"
#include "Sources/TimelineBar.h"
#include "SourcesWindow.h"
#include "WindowControls.h"

namespace {

PreviewPlayer* Graph() {
    return MainControl<PreviewPlayer>("Player");
}
QString Clock() {
    return MainControl<QLabel>("pnlCurTime")->text();
}
bool LogoShown() {
    return !MainControl<QWidget>("panLogo")->isHidden();
}

}  // namespace

class PreviewCommandsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void nothingToPlayOrPauseOrStop();
    void playPauseResumeStop();
    void playStartsAtTheRowsStartTime();
    void endMarkerRewindsAndPauses();
    void anotherRowsEndDoesNotPause();
    void endOfFileStopsAndUnloads();
    void partialRenderingRefused();
    void selectingRowsAndTheStartHandle();
    void severalSelectedRowsEndWithTheLast();

private:
    // Adds a row for the clip and selects it alone.
    void SelectClip(const QString& path, const QString& duration);

    QString clip5_;
    QString clip2_;
    std::unique_ptr<SourcesWindow> window_;
};

void PreviewCommandsTest::initTestCase() {
    clip5_ = TestClip("preview-5s.mp4", 5);
    clip2_ = TestClip("preview-2s.avi", 2);
    QVERIFY(!clip5_.isEmpty() && !clip2_.isEmpty());
}

void PreviewCommandsTest::init() {
    window_ = std::make_unique<SourcesWindow>();
}

void PreviewCommandsTest::cleanup() {
    window_.reset();
}

void PreviewCommandsTest::SelectClip(const QString& path, const QString& duration) {
    window_->AddRow(path, duration, "00:00:00", duration);
    window_->Select({window_->RowCount() - 1});
}

void PreviewCommandsTest::nothingToPlayOrPauseOrStop() {
    QVERIFY(LogoShown());
    MainControl<QAbstractButton>("btnPlay")->click();  // no selected row
    QVERIFY(PreviewPanel()->LoadedFile().isEmpty());
    QVERIFY(!Graph()->Active());
    MainControl<QAbstractButton>("btnPause")->click();
    QVERIFY(!PreviewPanel()->IsPlaying());
    // Stop with the player inactive leaves even the clock alone.
    MainControl<QLabel>("pnlCurTime")->setText("00:00:07");
    MainControl<QAbstractButton>("btnStop")->click();
    QCOMPARE(Clock(), QString("00:00:07"));
    QVERIFY(LogoShown());
}

void PreviewCommandsTest::playPauseResumeStop() {
    SelectClip(clip5_, "00:00:05");
    MainControl<QAbstractButton>("btnPlay")->click();
    QCOMPARE(PreviewPanel()->LoadedFile(), clip5_);
    QVERIFY(PreviewPanel()->IsPlaying());
    QVERIFY(Graph()->Running());
    QVERIFY(!LogoShown());
    QTRY_VERIFY_WITH_TIMEOUT(Clock() != "00:00:00", 5000);  // the clock runs

    MainControl<QAbstractButton>("btnPlay")->click();  // already playing: nothing
    QVERIFY(Graph()->Running());

    MainControl<QAbstractButton>("btnPause")->click();
    QVERIFY(!PreviewPanel()->IsPlaying());
    QVERIFY(!Graph()->Running());
    QVERIFY(!LogoShown());
    const int64_t paused = Graph()->PositionMs();
    QTest::qWait(300);
    QCOMPARE(Graph()->PositionMs(), paused);
    MainControl<QAbstractButton>("btnPause")->click();  // already paused: nothing
    QVERIFY(!PreviewPanel()->IsPlaying());

    MainControl<QAbstractButton>("btnPlay")->click();  // resumes where it was
    QVERIFY(PreviewPanel()->IsPlaying());
    QCOMPARE(PreviewPanel()->LoadedFile(), clip5_);
    QTRY_VERIFY_WITH_TIMEOUT(Graph()->PositionMs() > paused + 200, 5000);

    MainControl<QAbstractButton>("btnStop")->click();
    QVERIFY(!Graph()->Active());
    QVERIFY(PreviewPanel()->LoadedFile().isEmpty());
    QVERIFY(!PreviewPanel()->IsPlaying());
    QCOMPARE(Clock(), QString("00:00:00"));
    QVERIFY(LogoShown());
    QCOMPARE(MainControl<QSlider>("dstrckbrMainform")->value(), 0);
}

// The preview shows the cut of the selected row: it starts at the row's
// Start Time however that was set (typed here), not where the start handle
// last was for some other row.
void PreviewCommandsTest::playStartsAtTheRowsStartTime() {
    window_->AddRow(clip5_, "00:00:05", "00:00:03", "00:00:05");
    window_->Select({0});
    SourceListPanel()->SelectSourceRow();
    QVERIFY(PreviewPanel()->TimelineReady());
    MainControl<QAbstractButton>("btnPlay")->click();
    // Played from the start of the file, the position would pass through the
    // seconds before the Start Time. Polled until it gets there, it reads at
    // most the one place the file was cued at (its first picture) before the
    // seek lands, however slowly the machine loads and seeks.
    QSet<int64_t> beforeTheStart;
    const auto reachedTheStart = [&] {
        const int64_t at = Graph()->PositionMs();
        if (at < 2900) beforeTheStart << at;
        return at >= 3000;
    };
    QTRY_VERIFY_WITH_TIMEOUT(reachedTheStart(), 5000);
    beforeTheStart.remove(0);
    QVERIFY2(beforeTheStart.size() <= 1, qPrintable(QString::number(beforeTheStart.size())));
    for (const int64_t at : std::as_const(beforeTheStart))
        QVERIFY2(at <= 100, qPrintable(QString::number(at)));
    QTRY_VERIFY_WITH_TIMEOUT(Clock() >= "00:00:03", 5000);
}

// The row's own End Time, however it was set (typed here), is where the
// preview pauses.
void PreviewCommandsTest::endMarkerRewindsAndPauses() {
    window_->AddRow(clip5_, "00:00:05", "00:00:00", "00:00:02");
    window_->Select({0});
    MainControl<QAbstractButton>("btnPlay")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!PreviewPanel()->IsPlaying(), 10000);
    QCOMPARE(Clock(), QString("00:00:02"));  // keeps the marker's text
    QVERIFY(Graph()->PositionMs() < 100);
    QVERIFY(!Graph()->Running());
    QCOMPARE(PreviewPanel()->LoadedFile(), clip5_);
    QVERIFY(!LogoShown());
}

// An End Time set with the handle for one row is no end for another row.
void PreviewCommandsTest::anotherRowsEndDoesNotPause() {
    window_->AddRow(clip2_, "00:00:02", "00:00:00", "00:00:02");
    window_->AddRow(clip5_, "00:00:05", "00:00:00", "00:00:03");
    window_->Select({0});
    SourceListPanel()->SelectSourceRow();
    MainControl<TTimelineBar>("pnlTimeline")->SetAfterEndWidth(40);  // between half and all of 2 s
    PreviewPanel()->hdlEndMoved();
    QCOMPARE(window_->Row(0).at(5), QString("00:00:01"));
    window_->Select({1});
    SourceListPanel()->SelectSourceRow();
    MainControl<QAbstractButton>("btnPlay")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!PreviewPanel()->IsPlaying(), 10000);
    QCOMPARE(Clock(), QString("00:00:03"));  // its own end, not the other row's
    QCOMPARE(PreviewPanel()->LoadedFile(), clip5_);
}

void PreviewCommandsTest::endOfFileStopsAndUnloads() {
    SelectClip(clip2_, "00:00:02");
    MainControl<QAbstractButton>("btnPlay")->click();
    QVERIFY(PreviewPanel()->IsPlaying());
    // Within about a second of the end the file is rewound, stopped and unloaded.
    QTRY_VERIFY_WITH_TIMEOUT(PreviewPanel()->LoadedFile().isEmpty(), 10000);
    QVERIFY(!Graph()->Active());
    QVERIFY(!PreviewPanel()->IsPlaying());
    QCOMPARE(Clock(), QString("00:00:00"));
    QVERIFY(LogoShown());
    // The next Play loads it again.
    MainControl<QAbstractButton>("btnPlay")->click();
    QCOMPARE(PreviewPanel()->LoadedFile(), clip2_);
    QVERIFY(PreviewPanel()->IsPlaying());
}

void PreviewCommandsTest::partialRenderingRefused() {
    const QString partial = UndecodableAudioClip();
    QVERIFY(!partial.isEmpty());
    ScriptedDialogs dialogs;
    SelectClip(partial, "00:00:02");
    MainControl<QAbstractButton>("btnPlay")->click();
    // The user is told, not only the log.
    QCOMPARE(dialogs.callsOf(ScriptedDialogs::Kind::MessageBox).size(), 1);
    QCOMPARE(dialogs.calls.first().kind, 1);
    QCOMPARE(dialogs.calls.first().text, "This file cannot be played in the preview:\n\n" + partial);
    QVERIFY(PreviewPanel()->LoadedFile().isEmpty());
    QVERIFY(Graph()->Active());  // active and empty
    QVERIFY(!Graph()->HasFile());
    QVERIFY(!PreviewPanel()->IsPlaying());
    QVERIFY(LogoShown());
    const QStringList log = window_->LogLines();
    QCOMPARE(log.size(), 1);
    QVERIFY(log[0].startsWith("Norvane "));
    QVERIFY(log[0].endsWith("|Playing Video error."));
    // The next Play tries again; Stop empties the player.
    MainControl<QAbstractButton>("btnPlay")->click();
    QCOMPARE(window_->LogLines().size(), 2);
    MainControl<QAbstractButton>("btnStop")->click();
    QVERIFY(!Graph()->Active());
}

void PreviewCommandsTest::selectingRowsAndTheStartHandle() {
    SelectClip(clip5_, "00:00:05");
    window_->AddRow(clip2_, "00:00:02", "00:00:00", "00:00:02");
    SourceListPanel()->SelectSourceRow();
    MainControl<QAbstractButton>("btnPlay")->click();
    QCOMPARE(PreviewPanel()->LoadedFile(), clip5_);

    // Moving the start handle takes the playing position along; typing a
    // start moves it to the new start.
    MainControl<TTimelineBar>("pnlTimeline")->SetBeforeStartWidth(180);  // 80 % of 5 s
    PreviewPanel()->SetStartTimeAndPlay();
    QCOMPARE(window_->Row(0).at(4), QString("00:00:04"));
    QTRY_VERIFY_WITH_TIMEOUT(qAbs(Graph()->PositionMs() - 4000) < 300, 5000);
    MainControl<QTreeWidget>("dxTreeSourceFileInfo")->topLevelItem(0)->setText(4, "00:00:01");
    SourceListPanel()->dxTreeSourceFileInfoEdited();
    QTRY_VERIFY_WITH_TIMEOUT(qAbs(Graph()->PositionMs() - 1000) < 300, 5000);

    // The playing file's own row neither stops it nor moves the timeline.
    const int left = MainControl<TTimelineBar>("pnlTimeline")->BeforeStartWidth();
    QTest::mouseClick(MainControl<QTreeWidget>("dxTreeSourceFileInfo")->viewport(), Qt::LeftButton, {},
                      MainControl<QTreeWidget>("dxTreeSourceFileInfo")
                          ->visualItemRect(MainControl<QTreeWidget>("dxTreeSourceFileInfo")->topLevelItem(0))
                          .center());
    QCOMPARE(PreviewPanel()->LoadedFile(), clip5_);
    QVERIFY(PreviewPanel()->IsPlaying());
    QCOMPARE(MainControl<TTimelineBar>("pnlTimeline")->BeforeStartWidth(), left);
    // Another file's row stops the preview and places the timeline for it.
    QTest::mouseClick(MainControl<QTreeWidget>("dxTreeSourceFileInfo")->viewport(), Qt::LeftButton, {},
                      MainControl<QTreeWidget>("dxTreeSourceFileInfo")
                          ->visualItemRect(MainControl<QTreeWidget>("dxTreeSourceFileInfo")->topLevelItem(1))
                          .center());
    QVERIFY(PreviewPanel()->LoadedFile().isEmpty());
    QVERIFY(!Graph()->Active());
    QCOMPARE(PreviewPanel()->TimelineDuration(), 2);
}

void PreviewCommandsTest::severalSelectedRowsEndWithTheLast() {
    window_->AddRow(clip5_, "00:00:05", "00:00:00", "00:00:05");
    window_->AddRow(clip2_, "00:00:02", "00:00:00", "00:00:02");
    window_->Select({1, 0});
    MainControl<QAbstractButton>("btnPlay")->click();
    QCOMPARE(PreviewPanel()->LoadedFile(), clip2_);  // list order, not selection order
    QVERIFY(PreviewPanel()->IsPlaying());
    QVERIFY(Graph()->Running());
}

QTEST_MAIN(PreviewCommandsTest)
#include "tst_previewCommands.moc"
