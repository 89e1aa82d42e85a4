/*
 * Follows the encoder's process tree through snapshots of the process table: Follow records the
 * started process, Alive keeps the surviving members and adds their children, and Stop terminates
 * them, polls Alive while serving events, then kills whoever remains.
 */
#include "Engine/EncoderFamily.h"

#include <QDeadlineTimer>

#include "Common/EventWait.h"

namespace {

// How often the end of a stopped encoder is looked for.
constexpr int StopPollMs = 50;

}  // namespace

bool TEncoderFamily::SameProcess(const ProcessEntry& a, const ProcessEntry& b) {
    return a.Pid == b.Pid && a.ImageName == b.ImageName;
}

void TEncoderFamily::Follow(qint64 pid) {
    // A pid missing from the snapshot adds nobody, so an encoder that already ended is not
    // followed.
    if (pid <= 0) return;
    for (const ProcessEntry& entry : processTable().snapshot()) {
        if (entry.Pid != pid) continue;
        members.append(entry);
        break;
    }
}

bool TEncoderFamily::Alive() {
    const QList<ProcessEntry> live = processTable().snapshot();
    QList<ProcessEntry> still;
    for (const ProcessEntry& member : members)
        for (const ProcessEntry& entry : live)
            if (SameProcess(entry, member)) still.append(entry);
    // Children are found while their parent lives; one round adds a whole
    // generation, so grandchildren follow on the next look.
    for (const ProcessEntry& entry : live) {
        bool child = false;
        bool known = false;
        for (const ProcessEntry& member : still) {
            child = child || entry.ParentPid == member.Pid;
            known = known || SameProcess(entry, member);
        }
        if (child && !known) still.append(entry);
    }
    members = still;
    return !members.isEmpty();
}

void TEncoderFamily::Signal(bool (ProcessTable::*send)(qint64)) {
    for (const ProcessEntry& member : members) (processTable().*send)(member.Pid);
}

void TEncoderFamily::Stop() {
    // Alive first, so children started since the last look get the signal too.
    if (!Alive()) return;
    Signal(&ProcessTable::terminate);
    const QDeadlineTimer grace(StopGraceMs);
    while (!grace.hasExpired()) {
        ServeEventsFor(StopPollMs);
        if (!Alive()) return;
    }
    // The kill reaches the members as the last Alive in the loop left them.
    Signal(&ProcessTable::kill);
}
