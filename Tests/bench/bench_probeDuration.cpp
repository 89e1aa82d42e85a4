// Probes the duration of every file named on the command line, the way the
// source list does when files are added: one probe for the whole list.
// Prints each duration, then the probing time per file.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include "Common/UtilityObjects.h"
#include "Platform/MediaProbe.h"
#include "Sources/SourceFiles.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList files = app.arguments().mid(1);
    CreateUtilityObjects();
    QTextStream out(stdout);
    QElapsedTimer clock;
    clock.start();
    MediaProbe probe;
    QList<int32_t> seconds;
    for (const QString& file : files) seconds << ProbeDuration(file, probe);
    const double elapsedMs = clock.nsecsElapsed() / 1e6;
    for (qsizetype i = 0; i < files.size(); ++i) out << seconds[i] << '\t' << files[i] << '\n';
    if (!files.isEmpty())
        out << "probe: " << files.size() << " files, " << elapsedMs / files.size() << " ms per file\n";
    return 0;
}
