// What a batch costs beyond its encoders' own work. Each file has a pause of
// 2 s before its encoder starts and one of 3 s after (the encoder already
// runs during the second), so a file whose encoder runs E seconds is due
// after 2 + max(3, E) seconds; anything beyond is the loop's own overhead.
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTreeWidget>
#include <QtTest>

#include "Common/UnitCommonLib.h"
#include "Common/UnitCustomProc.h"
#include "ConvertingProgram.h"
#include "Engine/UnitConverting.h"
#include "FileBytes.h"
#include "MediaFixtures.h"
#include "OwnProcessesTable.h"
#include "ScriptedDialogs.h"
#include "Shell/UnitConvert.h"
#include "TempAppFolder.h"

class BatchOverheadTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void overheadPerFile_data() {
        QTest::addColumn<QString>("encoder");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("end");
        QTest::newRow("encoder that ends at once")
            << QString("/bin/true") << QString("clip.avi") << "00:00:10";
        const QString clip = TestClip("overhead-360s.avi", 360, "640x480");
        QTest::newRow("real encoder, longer than the pause") << QString(REAL_ENCODER) << clip << "00:06:00";
    }

    void overheadPerFile() {
        QFETCH(QString, encoder);
        QFETCH(QString, source);
        QFETCH(QString, end);
        QVERIFY(!source.isEmpty());
        TempAppFolder app;
        QVERIFY(app.isValid());
        qputenv("MOVARIN_SYSTEM_ACTIONS_LOG", app.filePath("actions.log").toUtf8());
        OwnProcessesTable guard;
        ScriptedDialogs answers;
        ConvertingProgram program(app.filePath("Out"), false);

        // The stand-in times the encoder it runs, under the encoder's name.
        QVERIFY(QFile::copy(STANDIN_ENCODER, app.filePath("encx")));
        const QString times = app.filePath("encoder-times.txt");
        qputenv("STANDIN_SCRIPT", ("timed:" + encoder + ":" + times).toUtf8());
        constexpr int Files = 3;
        for (int i = 0; i < Files; ++i)
            FrmMainForm->dxTreeSourceFileInfo->addTopLevelItem(
                new QTreeWidgetItem({"True", source, "1 MB", end, "00:00:00", end, end}));

        QElapsedTimer batch;
        batch.start();
        CustomProc->ConvertAll(FrmMainForm->dxTreeSourceFileInfo);
        const double wall = batch.nsecsElapsed() / 1e9;

        const QStringList lines = QString::fromUtf8(ReadFileBytes(times)).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), Files);
        double encoders = 0;
        double due = 0;
        for (const QString& line : lines) {
            encoders += line.toDouble();
            due += 2.0 + std::max(3.0, line.toDouble());
        }
        const double excess = (wall - due) / Files;
        qInfo(
            "%d files: wall %.3f s, encoders %.3f s, wall minus encoders %.3f s per file, "
            "beyond the pauses %.3f s per file",
            Files, wall, encoders, (wall - encoders) / Files, excess);
        QVERIFY2(excess >= -0.01, "a pause was cut short");
        QVERIFY2(excess <= 0.3, qPrintable(QString::number(excess)));
    }
};

QTEST_MAIN(BatchOverheadTest)
#include "tst_batchOverhead.moc"
