#pragma once
// An encoder run as a child process of the test, awaited with wait4 so that
// its peak memory is known as well as its exit and its stderr.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <sys/types.h>

struct EncoderResult {
    bool started = false;
    bool crashed = false;  // ended by a signal it did not catch
    bool timedOut = false;
    int exitCode = -1;
    QByteArray err;  // everything written to stderr
    qint64 elapsedMs = 0;
    qint64 peakKb = 0;  // the child's peak resident memory
};

// What the child is held to.
struct EncoderLimits {
    qint64 fileSizeBytes = -1;  // RLIMIT_FSIZE: writes beyond fail as on a full disk; < 0: none
};

class EncoderProcess {
public:
    // Starts `program` (a path) with `args`, stdin from /dev/null.
    EncoderProcess(const QString& program, const QStringList& args, const EncoderLimits& limits = {});
    ~EncoderProcess();
    EncoderProcess(const EncoderProcess&) = delete;
    EncoderProcess& operator=(const EncoderProcess&) = delete;

    bool started() const { return pid_ > 0; }
    // Sends `signal` to the child, if it still runs.
    void signal(int signal);
    // Reads what stderr holds, waiting at most `waitMs` for more, and returns
    // all read so far.
    const QByteArray& readErr(int waitMs = 0);
    // Waits for the end, at most `timeoutMs`; after that the child is killed.
    EncoderResult wait(int timeoutMs);

private:
    pid_t pid_ = -1;
    int errRead_ = -1;
    QByteArray err_;
    qint64 startMs_ = 0;
    bool reaped_ = false;
};
