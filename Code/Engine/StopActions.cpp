// Stopping a batch (its own encoder only) and the two after-batch actions:
// showing the output folder and switching the computer off.
#include <QCoreApplication>

#include "Common/UnitCommonLib.h"
#include "Engine/AdvanceSystem.h"
#include "Engine/JobLoop.h"
#include "Platform/SystemActions.h"

void TBatch::Stop(bool skipAfterBatchActions) {
    if (skipAfterBatchActions) stopRequested = true;
    stopped = true;
    // Only the encoder this program started, and what it started, is ended.
    if (worker) worker->StopEncoder();
}

void TCommonLib::OpenFolderInExplorer(const QString& folder) {
    systemActions().openFolder(folder);
}

bool TCommonLib::ShutdownComputer() {
    EnableShutdownPrivilege();
    if (PowerOffWindows()) return true;
    ShowMessageBox(QCoreApplication::translate(
                       "StopActions",
                       "The computer could not be switched off: the system refused the request.\n"
                       "Movarin goes on running."),
                   1);
    return false;
}

// Power-off rights are decided by logind and polkit when the request is
// made, so there is nothing to hold beforehand.
void TCommonLib::EnableShutdownPrivilege() {}

bool TCommonLib::PowerOffWindows() {
    EnableShutdownPrivilege();
    return systemActions().powerOff();
}
