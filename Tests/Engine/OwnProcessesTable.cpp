/*
 * Keeps the table in force at construction as real and installs itself. Snapshots keep only
 * entries whose parent is this process, and terminate and kill pass through Pass to real.
 */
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

// Takes a fresh snapshot on each call, so a child that has since exited or left this parent is
// refused.
bool OwnProcessesTable::IsOwn(qint64 pid) const {
    for (const ProcessEntry& entry : snapshot())
        if (entry.Pid == pid) return true;
    return false;
}

bool OwnProcessesTable::Pass(qint64 pid, QList<qint64>& record, bool (ProcessTable::*send)(qint64)) {
    if (!IsOwn(pid)) {
        ++refusedKills;
        return false;
    }
    // Recorded before the signal is sent, so a send that fails is still listed.
    record.append(pid);
    return (real.*send)(pid);
}

bool OwnProcessesTable::terminate(qint64 pid) {
    return Pass(pid, terminated, &ProcessTable::terminate);
}

bool OwnProcessesTable::kill(qint64 pid) {
    return Pass(pid, killed, &ProcessTable::kill);
}
