#include "StopSignals.h"

#include <pthread.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <mutex>
#include <thread>

namespace enc {
namespace {

struct StopState {
    std::mutex mutex;
    std::string program;
    std::string removedOnStop;
    bool committed = false;
};

// Never destroyed: the thread that answers a stop may still run while the
// program's static objects go away at its end.
StopState& State() {
    static auto* state = new StopState;
    return *state;
}

sigset_t StopSet() {
    sigset_t set;
    sigemptyset(&set);
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&set, signal);
    return set;
}

// With the state's mutex held.
[[noreturn]] void EndRun(const std::string& reason) {
    if (!State().removedOnStop.empty()) ::unlink(State().removedOnStop.c_str());
    WriteStderr(State().program + ": " + reason + "\n");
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
        std::lock_guard lock(State().mutex);
        State().program = program;
    }
    std::thread([set] {
        while (true) {
            int signal = 0;
            if (sigwait(&set, &signal) != 0) continue;
            std::lock_guard lock(State().mutex);
            // The output is in place: the run is as good as done.
            if (State().committed) continue;
            EndRun("stopped by signal " + std::to_string(signal));
        }
    }).detach();
}

void RemoveOnStop(const std::string& path) {
    std::lock_guard lock(State().mutex);
    State().removedOnStop = path;
    State().committed = false;
}

void CommitBeforeStop(const std::function<void()>& commit) {
    std::lock_guard lock(State().mutex);
    commit();
    State().removedOnStop.clear();
    State().committed = true;
}

void Abandon(const std::string& reason) {
    std::lock_guard lock(State().mutex);
    EndRun(reason);
}

}  // namespace enc
