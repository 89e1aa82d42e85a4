#pragma once
// Copies of the stand-in encoder that only sleep, started under any name the
// test chooses and ended again when the test is done with them.
#include <QList>
#include <QString>

class QProcess;

class SleepingStandins {
public:
    SleepingStandins() = default;
    ~SleepingStandins() { endAll(); }
    SleepingStandins(const SleepingStandins&) = delete;
    SleepingStandins& operator=(const SleepingStandins&) = delete;

    // Starts the stand-in as the executable `path` (copied there first when
    // missing); its process id, or 0 when it could not be started.
    qint64 startAs(const QString& path);
    void endAll();

    QList<QProcess*> started;
};
