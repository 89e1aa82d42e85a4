// Stopping a batch (its own encoder only), stopping encoders by their
// program's name for the process helpers' callers, and the two after-batch
// actions: showing the output folder and switching the computer off.
#include <QCoreApplication>
#include <QThread>

#include "Common/EncoderNames.h"
#include "Common/FileNames.h"
#include "Common/UnitCommonLib.h"
#include "Common/UtilityObjects.h"
#include "Engine/AdvanceSystem.h"
#include "Engine/JobLoop.h"
#include "Platform/ProcessTable.h"
#include "Platform/SystemActions.h"

namespace {

constexpr unsigned long KillPauseMs = 500;
// A process that survives this many kills is beyond our reach (another
// user's, or stuck in the kernel); waiting longer would hang the program.
constexpr int KillAttempts = 10;

void StopAllNamed(TCommonLib& lib, const QString& name) {
    int attempts = 0;
    while (const qint64 pid = lib.FindProcessId(name)) {
        if (attempts == KillAttempts) {
            AppFunc->WriteLog(QStringLiteral("Stop process error. -> %1 (%2)").arg(name).arg(pid));
            lib.ShowMessageBox(QCoreApplication::translate("StopActions", "The process \"%1\" (process id %2) could not be stopped.\n"
                                              "Please end it yourself before you convert again.")
                                   .arg(name)
                                   .arg(pid),
                               1);
            return;
        }
        lib.KillProcessByName(name);
        ++attempts;
        QThread::msleep(KillPauseMs);
        QCoreApplication::processEvents();
    }
}

}  // namespace

void TBatch::Stop(bool skipAfterBatchActions) {
    if (skipAfterBatchActions) stopRequested = true;
    stopped = true;
    // Only the encoder this program started, and what it started, is ended.
    if (worker) worker->StopEncoder();
}

void TCommonLib::StopEncoders(const QString& encoderPath) {
    StopAllNamed(*this, FileNamePart(encoderPath));
    StopAllNamed(*this, EncoderImageName(EncoderImage::Lvenc));
}

void TCommonLib::OpenFolderInExplorer(const QString& folder) {
    systemActions().openFolder(folder);
}

bool TCommonLib::ShutdownComputer() {
    EnableShutdownPrivilege();
    if (PowerOffWindows()) return true;
    ShowMessageBox(QCoreApplication::translate("StopActions", "The computer could not be switched off: the system refused the request.\n"
                                  "Movarin goes on running."),
                   1);
    return false;
}

void TCommonLib::EnableShutdownPrivilege() {
    EnablePrivilege(OwnProcessToken(), ShutdownPrivilegeName, true);
}

bool TCommonLib::PowerOffWindows() {
    EnablePrivilege(OwnProcessToken(), ShutdownPrivilegeName, true);
    return systemActions().powerOff();
}
