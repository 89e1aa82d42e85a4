// Benchmark (not a test): what a batch costs beyond its encoders' own work.
// Each file has a pause of 2 s before its encoder starts and one of 3 s after
// (the encoder already runs during the second), so a file whose encoder runs
// E seconds is due after 2 + max(3, E) seconds; what the loop takes beyond
// that is its own overhead. Two batches run in the same process: one whose
// encoder ends at once and one whose real encoder outlasts the pause.
//
//   bench_batchOverhead [FILES]
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>
#include <QTreeWidget>
#include <algorithm>

#include "BatchFixture.h"
#include "FileBytes.h"
#include "MediaFixtures.h"
#include "Shell/MovarinApplication.h"
#include "Shell/UnitConvert.h"
#include "WindowControls.h"

namespace {

struct Batch {
    QString name;
    QString encoder;
    QString source;
    QString end;
};

// Runs one batch of `files` rows through the real job loop; false when the
// encoders' times could not be read back.
bool Measure(const Batch& batch, int files, QTextStream& out) {
    const BatchFixture batchFixture(false);
    const TempAppFolder& app = batchFixture.app;

    // The stand-in times the encoder it runs, under the encoder's name.
    if (!QFile::copy(STANDIN_ENCODER, app.filePath("encx"))) return false;
    const QString times = app.filePath("encoder-times.txt");
    qputenv("STANDIN_SCRIPT", ("timed:" + batch.encoder + ":" + times).toUtf8());
    for (int i = 0; i < files; ++i)
        MainControl<QTreeWidget>("dxTreeSourceFileInfo")
            ->addTopLevelItem(new QTreeWidgetItem(
                {"True", batch.source, "1 MB", batch.end, "00:00:00", batch.end, batch.end}));

    QElapsedTimer clock;
    clock.start();
    FrmMainForm->btnConvertClick();
    const double wall = clock.nsecsElapsed() / 1e9;

    const QStringList lines = QString::fromUtf8(ReadFileBytes(times)).split('\n', Qt::SkipEmptyParts);
    if (lines.size() != files) return false;
    double encoders = 0;
    double due = 0;
    for (const QString& line : lines) {
        encoders += line.toDouble();
        due += 2.0 + std::max(3.0, line.toDouble());
    }
    out << batch.name << ": " << files << " files, wall " << QString::number(wall, 'f', 3) << " s, encoders "
        << QString::number(encoders, 'f', 3) << " s, wall minus encoders "
        << QString::number((wall - encoders) / files, 'f', 3) << " s per file, beyond the pauses "
        << QString::number((wall - due) / files, 'f', 3) << " s per file\n";
    out.flush();
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    MovarinApplication application(argc, argv);
    const int files = argc > 1 ? std::max(1, QString(argv[1]).toInt()) : 3;
    QTextStream out(stdout);
    const QString clip = TestClip("overhead-360s.avi", 360, "640x480");
    if (clip.isEmpty()) return 2;
    const Batch batches[] = {
        {"encoder that ends at once", "/bin/true", "clip.avi", "00:00:10"},
        {"real encoder, longer than the pause", REAL_ENCODER, clip, "00:06:00"},
    };
    for (const Batch& batch : batches)
        if (!Measure(batch, files, out)) {
            out << batch.name << ": the encoders' times could not be read back\n";
            return 1;
        }
    return 0;
}
