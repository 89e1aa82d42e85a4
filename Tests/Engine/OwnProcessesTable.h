#pragma once
// Tests see and end only the processes they started themselves: the real
// /proc table, narrowed to this test's own children, with every kill of any
// other process refused and counted. It installs itself on construction and
// restores the real table on destruction.
#include <QList>

#include "Platform/ProcessTable.h"

class OwnProcessesTable final : public ProcessTable {
public:
    OwnProcessesTable();
    ~OwnProcessesTable() override;
    OwnProcessesTable(const OwnProcessesTable&) = delete;
    OwnProcessesTable& operator=(const OwnProcessesTable&) = delete;

    QList<ProcessEntry> snapshot() const override;
    bool terminate(qint64 pid) override;
    bool kill(qint64 pid) override;

    QList<qint64> terminated;
    QList<qint64> killed;
    int refusedKills = 0;

private:
    ProcessTable& real;
    bool IsOwn(qint64 pid) const;
    // Passes a signal on to one of this test's own processes, recording it;
    // refuses it for any other.
    bool Pass(qint64 pid, QList<qint64>& record, bool (ProcessTable::*send)(qint64));
};
