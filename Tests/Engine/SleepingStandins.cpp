/*
 * Each started process stays in started until endAll kills it, waits for it and deletes it.
 */
#include "SleepingStandins.h"

#include <QFile>
#include <QProcess>

qint64 SleepingStandins::startAs(const QString& path) {
    // A file already at path is run as it is, not overwritten.
    if (!QFile::exists(path) && !QFile::copy(STANDIN_ENCODER, path)) return 0;
    auto* process = new QProcess;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("STANDIN_SCRIPT", "sleep:30000");
    process->setProcessEnvironment(environment);
    process->start(path, {});
    // Listed before the start is checked, so endAll also frees a process that failed to start.
    started << process;
    return process->waitForStarted() ? process->processId() : 0;
}

void SleepingStandins::endAll() {
    for (QProcess* process : started) {
        process->kill();
        process->waitForFinished();
        delete process;
    }
    started.clear();
}
