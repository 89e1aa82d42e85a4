#pragma once
// The running processes as /proc shows them, and the one way the program ends
// a process it started. Everything that lists or ends a process goes through
// processTable(), so a test can put a guard in front of it.
#include <QList>
#include <QString>

struct ProcessEntry {
    qint64 Pid = 0;
    qint64 ParentPid = 0;
    // The file name of the process's executable; the kernel's short name when
    // the executable cannot be read (another user's process, a kernel thread).
    QString ImageName;
};

class ProcessTable {
public:
    virtual ~ProcessTable() = default;
    // A fresh list of the live processes in ascending id order. A process that
    // has ended but is not yet reaped by its parent is no longer listed.
    virtual QList<ProcessEntry> snapshot() const = 0;
    // Asks the process to end (SIGTERM), so it can clean up; false when it
    // could not be signalled.
    virtual bool terminate(qint64 pid) = 0;
    // Ends the process at once (SIGKILL); false when it could not be signalled.
    virtual bool kill(qint64 pid) = 0;
};

// The table in force: /proc and kill(2), unless a test installed its own.
ProcessTable& processTable();
// Installs a replacement (not owned); nullptr restores the real table.
void setProcessTable(ProcessTable* replacement);
