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

bool OwnProcessesTable::kill(qint64 pid) {
    for (const ProcessEntry& entry : snapshot()) {
        if (entry.Pid != pid) continue;
        killed.append(pid);
        return real.kill(pid);
    }
    ++refusedKills;
    return false;
}
