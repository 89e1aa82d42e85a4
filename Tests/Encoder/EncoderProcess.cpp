/*
 * Starts a program with fork and execv, sends its stdin and stdout to /dev/null and its stderr
 * into a pipe, and can cap the size of files it writes. The constructor starts the child. readErr
 * moves whatever the pipe holds into err_. wait alternates draining stderr with a non-blocking
 * wait4, so the child never blocks on a full pipe; at the deadline it kills the child, then
 * gathers exit status, timing and peak memory. reaped_ keeps signal and the destructor away from a
 * pid that has already been reaped.
 */
#include "EncoderProcess.h"

#include <QDateTime>
#include <QThread>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <vector>

namespace {

qint64 NowMs() {
    return QDateTime::currentMSecsSinceEpoch();
}

}  // namespace

EncoderProcess::EncoderProcess(const QString& program, const QStringList& args, const EncoderLimits& limits) {
    // Everything the child needs is made before fork: after it, only calls
    // that are safe in a child of a threaded process.
    const QByteArray path = program.toLocal8Bit();
    std::vector<QByteArray> texts{path};
    for (const QString& arg : args) texts.push_back(arg.toLocal8Bit());
    std::vector<char*> argv;
    argv.reserve(texts.size() + 1);
    for (QByteArray& text : texts) argv.push_back(text.data());
    argv.push_back(nullptr);
    // O_CLOEXEC keeps these descriptors out of any program the process later executes; the dup2
    // copies in the child do not carry the flag.
    const int nullIn = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    int pipeEnds[2] = {-1, -1};
    if (nullIn < 0 || ::pipe2(pipeEnds, O_CLOEXEC) != 0) {
        if (nullIn >= 0) ::close(nullIn);
        return;
    }
    struct rlimit fileSize {};
    fileSize.rlim_cur = fileSize.rlim_max =
        limits.fileSizeBytes >= 0 ? rlim_t(limits.fileSizeBytes) : RLIM_INFINITY;
    startMs_ = NowMs();
    pid_ = ::fork();
    // In the child, the exit code 127 signals that execv failed.
    if (pid_ == 0) {
        ::dup2(nullIn, STDIN_FILENO);
        ::dup2(nullIn, STDOUT_FILENO);
        ::dup2(pipeEnds[1], STDERR_FILENO);
        if (limits.fileSizeBytes >= 0) ::setrlimit(RLIMIT_FSIZE, &fileSize);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(nullIn);
    ::close(pipeEnds[1]);
    errRead_ = pipeEnds[0];
    // When fork fails, pid_ stays negative, so started() is false and wait() returns at once.
    if (pid_ < 0) {
        ::close(errRead_);
        errRead_ = -1;
    }
}

EncoderProcess::~EncoderProcess() {
    // A zero timeout makes wait() kill a child that is still running instead of blocking.
    if (started() && !reaped_) wait(0);
    if (errRead_ >= 0) ::close(errRead_);
}

void EncoderProcess::signal(int signal) {
    if (started() && !reaped_) ::kill(pid_, signal);
}

const QByteArray& EncoderProcess::readErr(int waitMs) {
    while (errRead_ >= 0) {
        pollfd ready{errRead_, POLLIN, 0};
        // A timeout or a poll error ends the loop. With waitMs 0, only data that is already
        // waiting is read.
        if (::poll(&ready, 1, waitMs) <= 0) break;
        char chunk[4096];
        const ssize_t n = ::read(errRead_, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        // End of file means every writer has closed, so the read end is closed and later calls
        // read nothing.
        if (n <= 0) {
            ::close(errRead_);
            errRead_ = -1;
            break;
        }
        err_.append(chunk, n);
    }
    return err_;
}

EncoderResult EncoderProcess::wait(int timeoutMs) {
    EncoderResult result;
    result.started = started();
    if (!started()) return result;
    const qint64 deadline = NowMs() + timeoutMs;
    int status = 0;
    rusage usage{};
    while (!reaped_) {
        readErr();
        // With WNOHANG, wait4 returns 0 while the child still runs.
        const pid_t ended = ::wait4(pid_, &status, WNOHANG, &usage);
        if (ended == pid_) {
            reaped_ = true;
        } else if (NowMs() >= deadline) {
            result.timedOut = true;
            ::kill(pid_, SIGKILL);
            // A blocking wait, retried when a signal interrupts it, so the killed child is always
            // reaped.
            while (::wait4(pid_, &status, 0, &usage) < 0 && errno == EINTR) {
            }
            reaped_ = true;
        } else {
            QThread::msleep(10);
        }
    }
    // What the child wrote just before it ended; its end closed the pipe.
    readErr(1000);
    result.elapsedMs = NowMs() - startMs_;
    result.err = err_;
    // On Linux, ru_maxrss is reported in kilobytes.
    result.peakKb = usage.ru_maxrss;
    // The SIGKILL sent at the deadline counts as a timeout, not as a crash.
    result.crashed = WIFSIGNALED(status) && !result.timedOut;
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}
