#pragma once
// The encoder runner: one encoder process for one argument vector, its console
// output relayed block by block to a callback, on a worker thread of its own.
#include <QString>
#include <QStringList>
#include <QThread>
#include <atomic>
#include <functional>

#include "Engine/EncoderFamily.h"

// Called on the worker thread with each block of encoder output (at most 1023
// bytes, possibly holding line breaks, carriage returns and partial lines).
using TOutputCallback = std::function<void(const QString& text)>;

// How the encoder process ended, for the job loop's judgement of the file.
struct TEncoderExit {
    bool Started = false;  // the process was created and has been waited for
    bool Exited = false;   // it ended by itself (not by a signal)
    int ExitCode = -1;     // when Exited
    int Signal = 0;        // when ended by a signal
    bool Succeeded() const { return Started && Exited && ExitCode == 0; }
    // "exit status 1", "ended by signal 9", "not started"
    QString Describe() const;
};

// Runs `arguments` (the encoder's path first) in `workingFolder`. True when the encoder was started and
// has ended; false when a pipe or the process could not be created, in which
// case no callback was made. Every descriptor it opened is closed again on
// every path. The process id is stored in `startedPid` as soon as the process
// exists.
bool RunEncoder(const QStringList& arguments, const QString& workingFolder, const TOutputCallback& callback,
                TEncoderExit* exit = nullptr, std::atomic<qint64>* startedPid = nullptr);

class TAdvanceSystem : public QThread {
public:
    // Not running until start(); it does not delete itself when it ends.
    // The encoder runs in the program folder.
    TAdvanceSystem(QStringList arguments, TOutputCallback callback, const QString& programFolder);
    // Waits until the run has returned.
    ~TAdvanceSystem() override;

    // On the user-interface thread: whether the run, the encoder or any
    // process the encoder started is still going.
    bool EncoderAlive();
    // On the user-interface thread: ends the encoder and what it started,
    // asking first and killing what is left after the grace period.
    void StopEncoder();

    QStringList Arguments;
    TOutputCallback OutputCallback;
    QString ProgramFolder;
    // Filled when the run has returned.
    TEncoderExit Exit;
    // The encoder's process id once it was started; 0 before.
    std::atomic<qint64> ProcessId{0};

protected:
    void run() override { Execute(); }
    void Execute();

private:
    TEncoderFamily family;
    bool followed = false;
    void FollowEncoder();
};
