#include "StopSignals.h"

#include <pthread.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <mutex>
#include <thread>

namespace enc {
namespace {

std::mutex StopMutex;
std::string Program;        // guarded by StopMutex
std::string RemovedOnStop;  // guarded by StopMutex
bool Committed = false;     // guarded by StopMutex

sigset_t StopSet() {
    sigset_t set;
    sigemptyset(&set);
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&set, signal);
    return set;
}

// With StopMutex held.
[[noreturn]] void EndRun(const std::string& reason) {
    if (!RemovedOnStop.empty()) ::unlink(RemovedOnStop.c_str());
    WriteStderr(Program + ": " + reason + "\n");
    ::_exit(1);
}

}  // namespace

void WriteStderr(const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(STDERR_FILENO, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += static_cast<size_t>(n);
    }
}

void AnswerStopSignals(const std::string& program) {
    const sigset_t set = StopSet();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    {
        std::lock_guard lock(StopMutex);
        Program = program;
    }
    std::thread([set] {
        while (true) {
            int signal = 0;
            if (sigwait(&set, &signal) != 0) continue;
            std::lock_guard lock(StopMutex);
            // The output is in place: the run is as good as done.
            if (Committed) continue;
            EndRun("stopped by signal " + std::to_string(signal));
        }
    }).detach();
}

void RemoveOnStop(const std::string& path) {
    std::lock_guard lock(StopMutex);
    RemovedOnStop = path;
    Committed = false;
}

void CommitBeforeStop(const std::function<void()>& commit) {
    std::lock_guard lock(StopMutex);
    commit();
    RemovedOnStop.clear();
    Committed = true;
}

void Abandon(const std::string& reason) {
    std::lock_guard lock(StopMutex);
    EndRun(reason);
}

}  // namespace enc
