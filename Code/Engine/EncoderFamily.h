#pragma once
// The encoder this program started and every process it started in turn,
// followed by process id. The job loop waits for them and Stop ends them;
// no other process is ever looked at or signalled, whatever its name.
#include <QList>

#include "Platform/ProcessTable.h"

class TEncoderFamily {
public:
    // How long the encoder may take to end after it was asked to, before it
    // is killed: time enough to remove its partial output.
    static constexpr int StopGraceMs = 3000;

    // Begins following the process `pid`: the encoder just started, a child
    // of this program. Nothing when `pid` is 0 (not started).
    void Follow(qint64 pid);
    // Takes in the children of every process followed and forgets those that
    // ended; true while any of them lives.
    bool Alive();
    // Asks every live member to end (SIGTERM), serves events for up to
    // StopGraceMs while they do, then kills (SIGKILL) those still left.
    void Stop();

private:
    // A member is known by its id and image name together, so that an id
    // the system gave to a new process after ours ended is never taken for it.
    QList<ProcessEntry> members;

    static bool SameProcess(const ProcessEntry& a, const ProcessEntry& b);
    void Signal(bool (ProcessTable::*send)(qint64));
};
