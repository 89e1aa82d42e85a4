#include "Platform/ProcessTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/types.h>
#include <unistd.h>
#include <algorithm>
#include <csignal>

namespace {

QByteArray ReadProcFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QByteArray();
    return file.readAll();
}

// What /proc/PID/stat says of a process. The fields after the command name
// start behind its last ")", since the name may hold blanks and parentheses:
// the state letter, then the parent's id.
struct ProcessStat {
    bool Live = false;
    qint64 ParentPid = 0;
};

ProcessStat StatOf(const QString& procDir) {
    ProcessStat result;
    const QByteArray stat = ReadProcFile(procDir + "/stat");
    const qsizetype close = stat.lastIndexOf(')');
    if (close < 0) return result;
    const QList<QByteArray> fields = stat.mid(close + 1).simplified().split(' ');
    if (fields.size() < 2 || fields.at(0).isEmpty()) return result;
    const char state = fields.at(0).at(0);
    // An ended process waiting to be reaped is no longer running anything.
    result.Live = state != 'Z' && state != 'X';
    result.ParentPid = fields.at(1).toLongLong();
    return result;
}

QString ImageNameOf(const QString& procDir) {
    QString target = QFile::symLinkTarget(procDir + "/exe");
    if (!target.isEmpty()) {
        // An executable replaced or removed while it runs still names the process.
        static const QString deleted = QStringLiteral(" (deleted)");
        if (target.endsWith(deleted)) target.chop(deleted.size());
        return target.mid(target.lastIndexOf('/') + 1);
    }
    return QString::fromUtf8(ReadProcFile(procDir + "/comm")).trimmed();
}

class ProcFileSystemTable final : public ProcessTable {
public:
    QList<ProcessEntry> snapshot() const override {
        QList<ProcessEntry> entries;
        const QStringList names = QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString& name : names) {
            bool numeric = false;
            const qint64 pid = name.toLongLong(&numeric);
            if (!numeric || pid <= 0) continue;
            const QString procDir = "/proc/" + name;
            const ProcessStat stat = StatOf(procDir);
            if (!stat.Live) continue;
            const QString image = ImageNameOf(procDir);
            if (image.isEmpty()) continue;  // gone while we looked
            entries.append({pid, stat.ParentPid, image});
        }
        std::sort(entries.begin(), entries.end(),
                  [](const ProcessEntry& a, const ProcessEntry& b) { return a.Pid < b.Pid; });
        return entries;
    }

    bool terminate(qint64 pid) override { return send(pid, SIGTERM); }
    bool kill(qint64 pid) override { return send(pid, SIGKILL); }

private:
    static bool send(qint64 pid, int signal) {
        if (pid <= 0) return false;  // never a process group
        return ::kill(static_cast<pid_t>(pid), signal) == 0;
    }
};

ProcessTable* installed = nullptr;

}  // namespace

ProcessTable& processTable() {
    static ProcFileSystemTable proc;
    return installed ? *installed : proc;
}

void setProcessTable(ProcessTable* replacement) {
    installed = replacement;
}
