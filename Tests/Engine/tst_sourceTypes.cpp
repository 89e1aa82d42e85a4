// The source types of today's cameras, phones and downloads, each from the
// file manager to a converted file: dropped on the window, shown with the
// length the probe reads, and converted by the real encoder to the default
// output type.
#include <QMimeData>
#include <QTreeWidget>
#include <QUrl>
#include <QtTest>
#include <cmath>
#include <memory>

#include "BatchFixture.h"
#include "Common/UnitCommonLib.h"
#include "Engine/JobLoop.h"
#include "Engine/UnitConverting.h"
#include "LogMessages.h"
#include "MediaFixtures.h"
#include "ProbedMedia.h"
#include "Shell/UnitConvert.h"
#include "WindowControls.h"

class SourceTypesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<BatchFixture> fixture;

    static QString OutFolder() { return BatchFixture::OutFolder(); }

private Q_SLOTS:
    void init() {
        fixture = std::make_unique<BatchFixture>(false);
        QVERIFY(fixture->app.isValid());
        QVERIFY(QFile::copy(REAL_ENCODER, fixture->app.filePath("encx")));
    }

    void cleanup() {
        QCOMPARE(fixture->guard.refusedKills, 0);
        fixture.reset();
    }

    // What each container usually carries when it comes from a camera, a
    // phone, a broadcast recording or a web download.
    void droppedAndConverted_data() {
        QTest::addColumn<QString>("extension");
        for (const char* type : {"mkv", "webm", "m4v", "ts", "mts", "m2ts", "ogv"})
            QTest::newRow(type) << QString(type);
    }
    void droppedAndConverted() {
        QFETCH(QString, extension);
        const QString clip = TestClip("today-3s." + extension, 3, "320x240");
        QVERIFY(!clip.isEmpty());
        const QString source = fixture->app.filePath("Holiday Clip." + extension.toUpper());
        QVERIFY(QFile::copy(clip, source));

        QMimeData drop;
        drop.setUrls({QUrl::fromLocalFile(source)});
        SourceListPanel()->HandleDroppedFiles(&drop);
        auto* grid = MainControl<QTreeWidget>("dxTreeSourceFileInfo");
        QCOMPARE(grid->topLevelItemCount(), 1);
        const QTreeWidgetItem* row = grid->topLevelItem(0);
        QCOMPARE(row->text(1), source);
        QCOMPARE(row->text(3), QString("00:00:03"));
        QCOMPARE(row->text(5), QString("00:00:03"));

        FrmMainForm->btnConvertClick();

        QCOMPARE(FrmMainForm->Batch()->FilesDone(), 1);
        const QString output =
            OutFolder() + "Holiday Clip" + "." + QFileInfo(FrmMainForm->Batch()->Request().Output).suffix();
        const ProbedMedia probed = ProbeWithFfprobe(output);
        QVERIFY2(probed.readable && probed.video && probed.audio, qPrintable(output));
        QVERIFY2(std::abs(probed.seconds - 3) < 0.5, qPrintable(QString::number(probed.seconds)));
        QVERIFY2(fixture->answers.calls.isEmpty(), qPrintable(fixture->answers.calls.value(0).text));
        for (const QString& message : LogMessages(fixture->app.path()))
            QVERIFY2(!message.startsWith("Conversion failed"), qPrintable(message));
    }
};

QTEST_MAIN(SourceTypesTest)
#include "tst_sourceTypes.moc"
