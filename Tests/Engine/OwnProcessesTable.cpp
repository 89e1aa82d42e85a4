#include "OwnProcessesTable.h"

#include <unistd.h>

OwnProcessesTable::OwnProcessesTable() : real(processTable()) {
    setProcessTable(this);
}

OwnProcessesTable::~OwnProcessesTable() {
    setProcessTable(nullptr);
}

QList<ProcessEntry> OwnProcessesTable::snapshot() const {
    QList<ProcessEntry> own;
    for (const ProcessEntry& entry : real.snapshot())
        if (entry.ParentPid == ::getpid()) own.append(entry);
    return own;
}

bool OwnProcessesTable::IsOwn(qint64 pid) const {
    for (const ProcessEntry& entry : snapshot())
        if (entry.Pid == pid) return true;
    return false;
}

bool OwnProcessesTable::terminate(qint64 pid) {
    if (!IsOwn(pid)) {
        ++refusedKills;
        return false;
    }
    terminated.append(pid);
    return real.terminate(pid);
}

bool OwnProcessesTable::kill(qint64 pid) {
    if (!IsOwn(pid)) {
        ++refusedKills;
        return false;
    }
    killed.append(pid);
    return real.kill(pid);
}
