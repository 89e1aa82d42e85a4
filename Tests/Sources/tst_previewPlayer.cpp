// The libmpv playback engine behind the preview, on a generated clip, with
// no video output (the offscreen platform).
#include "MediaFixtures.h"
#include "Platform/PreviewPlayer.h"
#include "SourceClips.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

class PreviewPlayerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void offscreenHasNoVideo();
    void renderRunPauseSeek();
    void endOfFileHoldsTheStopPosition();
    void partialRenderingRefused();
    void inactivePlayerRendersNothing();
    void shutdownWhilePlayingIsBounded();

private:
    QString clip_;
};

void PreviewPlayerTest::initTestCase() {
    clip_ = TestClip("player-3s.mp4", 3);
    QVERIFY(!clip_.isEmpty());
}

void PreviewPlayerTest::offscreenHasNoVideo() {
    QVERIFY(!PreviewPlayer::CanShowVideo());
}

void PreviewPlayerTest::renderRunPauseSeek() {
    PreviewPlayer player;
    QSignalSpy running(&player, &PreviewPlayer::RunningChanged);
    player.SetActive(true);
    QCOMPARE(player.RenderFile(clip_), 0);
    QVERIFY(player.HasFile());
    QCOMPARE(player.PositionMs(), 0);
    QVERIFY(qAbs(player.StopPositionMs() - 3000) < 100);

    player.Run();
    QVERIFY(player.Running());
    QTRY_VERIFY_WITH_TIMEOUT(player.PositionMs() >= 700, 6000);
    player.Pause();
    QVERIFY(!player.Running());
    const int64_t paused = player.PositionMs();
    QTest::qWait(400);
    QCOMPARE(player.PositionMs(), paused);

    player.SetPositionMs(2000);
    QTRY_VERIFY_WITH_TIMEOUT(qAbs(player.PositionMs() - 2000) <= 40, 5000);
    QCOMPARE(running.size(), 2);  // ran, paused
}

void PreviewPlayerTest::endOfFileHoldsTheStopPosition() {
    PreviewPlayer player;
    player.SetActive(true);
    QCOMPARE(player.RenderFile(clip_), 0);
    player.SetPositionMs(2500);
    player.Run();
    QTRY_VERIFY_WITH_TIMEOUT(player.PositionMs() >= player.StopPositionMs(), 6000);
    // Still loaded at its end, so it can be rewound.
    player.SetPositionMs(0);
    QTRY_VERIFY_WITH_TIMEOUT(player.PositionMs() < 100, 5000);
}

void PreviewPlayerTest::partialRenderingRefused() {
    const QString partial = UndecodableAudioClip();
    QVERIFY(!partial.isEmpty());
    PreviewPlayer player;
    player.SetActive(true);
    QVERIFY(player.RenderFile(partial) != 0);
    QVERIFY(!player.HasFile());
    QVERIFY(player.Active());
    QVERIFY(player.RenderFile("/nonexistent/clip.mp4") != 0);
    // The player is still usable afterwards.
    QCOMPARE(player.RenderFile(clip_), 0);
}

void PreviewPlayerTest::inactivePlayerRendersNothing() {
    PreviewPlayer player;
    QVERIFY(!player.Active());
    QVERIFY(player.RenderFile(clip_) != 0);
    player.SetActive(true);
    QCOMPARE(player.RenderFile(clip_), 0);
    player.SetActive(false);
    QVERIFY(!player.HasFile());
    QCOMPARE(player.PositionMs(), 0);
}

void PreviewPlayerTest::shutdownWhilePlayingIsBounded() {
    auto* player = new PreviewPlayer;
    player->SetActive(true);
    QCOMPARE(player->RenderFile(clip_), 0);
    player->Run();
    QTest::qWait(200);
    QElapsedTimer clock;
    clock.start();
    delete player;
    // The wait for the player to stop gives up after two seconds; taking it
    // down adds no more than a moment, even on a busy machine.
    QVERIFY2(clock.elapsed() < 4500, qPrintable(QString::number(clock.elapsed())));
}

QTEST_MAIN(PreviewPlayerTest)
#include "tst_previewPlayer.moc"
