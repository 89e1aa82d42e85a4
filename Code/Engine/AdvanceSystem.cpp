#include "Engine/AdvanceSystem.h"

#include <QDeadlineTimer>
#include <QFile>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <vector>

namespace {

constexpr int BlockSize = 1023;
constexpr unsigned long DeliveryPauseMs = 500;

// One open descriptor, closed when it goes out of scope unless closed before.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : fd(fd) {}
    ~Descriptor() { close(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd; }
    bool valid() const { return fd >= 0; }
    void reset(int fd) {
        close();
        this->fd = fd;
    }
    void close() {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }

private:
    int fd = -1;
};

// A pipe end must not land on 0, 1 or 2 (possible when the program was started
// with a standard stream closed), or the redirection in the child would
// overwrite one end with the other.
int AboveStandardStreams(int fd) {
    if (fd > STDERR_FILENO) return fd;
    const int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    ::close(fd);
    return moved;
}

// Both ends close on exec, so no encoder inherits a descriptor it was not
// given explicitly.
bool MakePipe(Descriptor& readEnd, Descriptor& writeEnd) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return false;
    readEnd.reset(AboveStandardStreams(fds[0]));
    writeEnd.reset(AboveStandardStreams(fds[1]));
    return readEnd.valid() && writeEnd.valid();
}

class SpawnSetup {
public:
    SpawnSetup() {
        ::posix_spawn_file_actions_init(&actions);
        ::posix_spawnattr_init(&attributes);
    }
    ~SpawnSetup() {
        ::posix_spawn_file_actions_destroy(&actions);
        ::posix_spawnattr_destroy(&attributes);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;
    posix_spawn_file_actions_t actions{};
    posix_spawnattr_t attributes{};
};

// Starts the encoder from its argument vector, never through a shell: stdin
// from `input`, stdout and stderr into `output`, in `folder`, with default
// signal handling and nothing blocked, whatever this program had set.
pid_t StartProcess(const QStringList& arguments, int input, int output, const QString& folder) {
    if (arguments.isEmpty() || arguments.first().isEmpty()) return -1;
    std::vector<QByteArray> encoded;
    encoded.reserve(static_cast<size_t>(arguments.size()));
    for (const QString& argument : arguments) encoded.push_back(QFile::encodeName(argument));
    std::vector<char*> argv;
    argv.reserve(encoded.size() + 1);
    for (QByteArray& argument : encoded) argv.push_back(argument.data());
    argv.push_back(nullptr);
    const QByteArray workingFolder = QFile::encodeName(folder);

    SpawnSetup setup;
    sigset_t none;
    sigset_t all;
    sigemptyset(&none);
    sigfillset(&all);
    if (::posix_spawn_file_actions_adddup2(&setup.actions, input, STDIN_FILENO) != 0 ||
        ::posix_spawn_file_actions_adddup2(&setup.actions, output, STDOUT_FILENO) != 0 ||
        ::posix_spawn_file_actions_adddup2(&setup.actions, output, STDERR_FILENO) != 0 ||
        ::posix_spawn_file_actions_addchdir_np(&setup.actions, workingFolder.constData()) != 0 ||
        ::posix_spawn_file_actions_addclosefrom_np(&setup.actions, STDERR_FILENO + 1) != 0 ||
        ::posix_spawnattr_setsigmask(&setup.attributes, &none) != 0 ||
        ::posix_spawnattr_setsigdefault(&setup.attributes, &all) != 0 ||
        ::posix_spawnattr_setflags(&setup.attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF) != 0)
        return -1;
    pid_t pid = -1;
    // A failed exec (missing or not executable file) is reported here.
    if (::posix_spawnp(&pid, argv.front(), &setup.actions, &setup.attributes, argv.data(), environ) != 0)
        return -1;
    return pid;
}

// The encoder's exit, if it has ended; reaps it. Never waits.
bool HasEnded(pid_t pid, TEncoderExit& exit) {
    int status = 0;
    pid_t reaped;
    do reaped = ::waitpid(pid, &status, WNOHANG);
    while (reaped < 0 && errno == EINTR);
    if (reaped == 0) return false;
    if (reaped == pid) {
        exit.Exited = WIFEXITED(status);
        exit.ExitCode = exit.Exited ? WEXITSTATUS(status) : -1;
        exit.Signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    }
    // Anything else means the child is no longer ours to wait for.
    return true;
}

int BytesAvailable(int fd) {
    int available = 0;
    if (::ioctl(fd, FIONREAD, &available) != 0) return 0;
    return available;
}

ssize_t ReadBlock(int fd, char* buffer, int size) {
    ssize_t got;
    do got = ::read(fd, buffer, static_cast<size_t>(size));
    while (got < 0 && errno == EINTR);
    return got;
}

// A descriptor that becomes readable when the process ends, so an idle encoder
// costs no polling; invalid on kernels without pidfd_open.
int ProcessDescriptor(pid_t pid) {
#ifdef SYS_pidfd_open
    return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
#else
    (void)pid;
    return -1;
#endif
}

// An empty pass is followed by the next one as soon as there is something to
// see: output in the pipe or the end of the process.
void WaitForOutputOrEnd(int output, int process) {
    pollfd watched[2] = {{output, POLLIN, 0}, {process, POLLIN, 0}};
    const nfds_t count = process >= 0 ? 2 : 1;
    const int timeoutMs = process >= 0 ? -1 : 10;
    ::poll(watched, count, timeoutMs);
}

// The dialog is updated at most twice a second. Once the encoder has ended
// nothing more can come, so the pause ends there: the job loop waits for this
// run to return, and every half second idled here would be added to each file.
void PauseAfterDelivery(int process) {
    if (process < 0) {
        QThread::msleep(DeliveryPauseMs);
        return;
    }
    const QDeadlineTimer pause(static_cast<qint64>(DeliveryPauseMs));
    pollfd watched = {process, POLLIN, 0};
    while (!pause.hasExpired()) {
        const int ready = ::poll(&watched, 1, static_cast<int>(pause.remainingTime()));
        if (ready != 0 && !(ready < 0 && errno == EINTR)) return;
    }
}

QString WithoutTrailingSeparator(const QString& programFolder) {
    QString folder = programFolder;
    if (folder.size() > 1 && folder.endsWith('/')) folder.chop(1);
    return folder;
}

}  // namespace

QString TEncoderExit::Describe() const {
    if (!Started) return QStringLiteral("not started");
    if (Exited) return QStringLiteral("exit status %1").arg(ExitCode);
    if (Signal != 0) return QStringLiteral("ended by signal %1").arg(Signal);
    return QStringLiteral("ended, status unknown");
}

bool RunEncoder(const QStringList& arguments, const QString& workingFolder, const TOutputCallback& callback,
                TEncoderExit* exit, std::atomic<qint64>* startedPid) {
    TEncoderExit result;
    if (exit) *exit = result;

    Descriptor inputRead, inputWrite;  // pipe A: the encoder's stdin, never written
    if (!MakePipe(inputRead, inputWrite)) return false;
    Descriptor outputRead, outputWrite;  // pipe B: the encoder's stdout and stderr
    if (!MakePipe(outputRead, outputWrite)) return false;

    const pid_t pid =
        StartProcess(arguments, inputRead.get(), outputWrite.get(), WithoutTrailingSeparator(workingFolder));
    if (pid <= 0) return false;
    if (startedPid) *startedPid = pid;
    Descriptor process(ProcessDescriptor(pid));
    result.Started = true;

    // We keep our copy of the write end of pipe B open until the encoder has
    // ended, so the pipe never reports its end during the loop and a read
    // must never ask for more than FIONREAD said is there.
    char buffer[BlockSize];
    QByteArray text;
    bool ended = false;
    for (;;) {
        // The exit is looked at before the pipe, so the pass that first sees
        // the encoder gone still delivers what it wrote last.
        if (!ended) ended = HasEnded(pid, result);
        int available = BytesAvailable(outputRead.get());
        if (available > 0) {
            // Of a long drain only the last block is passed on.
            const bool drain = available > BlockSize;
            bool readAny = false;
            ssize_t got;
            do {
                got = ReadBlock(outputRead.get(), buffer, std::min(available, BlockSize));
                if (got <= 0) break;
                text = QByteArray(buffer, static_cast<qsizetype>(got));
                readAny = true;
                available = BytesAvailable(outputRead.get());
            } while (drain && got == BlockSize && available > 0);
            if (readAny) {
                if (callback) callback(QString::fromUtf8(text));
                if (!ended) PauseAfterDelivery(process.get());
            }
        } else if (!ended) {
            WaitForOutputOrEnd(outputRead.get(), process.get());
        }
        if (ended) break;
    }

    process.close();
    inputRead.close();
    outputWrite.close();
    outputRead.close();
    inputWrite.close();
    if (exit) *exit = result;
    return true;
}

TAdvanceSystem::TAdvanceSystem(QStringList arguments, TOutputCallback callback, const QString& programFolder)
    : Arguments(std::move(arguments)), OutputCallback(std::move(callback)), ProgramFolder(programFolder) {}

TAdvanceSystem::~TAdvanceSystem() {
    wait();
}

void TAdvanceSystem::Execute() {
    RunEncoder(Arguments, ProgramFolder, OutputCallback, &Exit, &ProcessId);
}

void TAdvanceSystem::FollowEncoder() {
    if (followed) return;
    const qint64 pid = ProcessId.load();
    if (pid == 0) return;
    family.Follow(pid);
    followed = true;
}

bool TAdvanceSystem::EncoderAlive() {
    FollowEncoder();
    const bool familyAlive = family.Alive();
    return isRunning() || familyAlive;
}

void TAdvanceSystem::StopEncoder() {
    FollowEncoder();
    family.Stop();
}
