// Finding and ending processes by the file name of their program, compared
// without regard to the case of the letters a to z only.
#include "Common/TextRules.h"
#include "Common/UnitCommonLib.h"
#include "Common/UtilityObjects.h"
#include "Platform/ProcessTable.h"

namespace {

// With several processes of the name, the one listed last wins.
qint64 LastProcessNamed(const QString& imageName) {
    qint64 found = 0;
    for (const ProcessEntry& entry : processTable().snapshot())
        if (Text::SamePathIgnoringCase(entry.ImageName, imageName)) found = entry.Pid;
    return found;
}

}  // namespace

qint64 TSysFunc::LookupProcessId(const QString& imageName) const {
    return LastProcessNamed(imageName);
}

qint64 TCommonLib::FindProcessId(const QString& imageName) const {
    const qint64 found = LastProcessNamed(imageName);
    if (found == 0) AppFunc->WriteLog("Get Process id error.");
    return found;
}

bool TCommonLib::KillProcessByName(const QString& imageName) {
    // Without the privilege other users' processes simply refuse the signal.
    EnableDebugPrivilege();
    bool lastKilled = false;
    // The reported name is already the bare file name of the executable.
    for (const ProcessEntry& entry : processTable().snapshot())
        if (!imageName.isEmpty() && Text::SamePathIgnoringCase(entry.ImageName, imageName))
            lastKilled = processTable().kill(entry.Pid);
    if (lastKilled) return true;
    AppFunc->WriteLog("Terminate process error.");
    return false;
}

bool TCommonLib::EnableDebugPrivilege() const {
    return EnablePrivilege(OwnProcessToken(), DebugPrivilegeName, true);
}

// Linux has no step that switches a privilege on: a capability in the
// effective set is in force already. So the answer is whether the process
// holds what the privilege stands for. Power-off rights are decided by logind
// and polkit when the request is made, so there is nothing to hold beforehand.
bool TCommonLib::EnablePrivilege(const ProcessToken& token, const QString& privilege, bool enable) const {
    if (privilege == DebugPrivilegeName) return !enable || MaySignalOtherUsers(token);
    if (privilege == ShutdownPrivilegeName) return true;
    return false;  // a name the system does not know
}
