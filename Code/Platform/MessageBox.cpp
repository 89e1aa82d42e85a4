// TCommonLib::ShowMessageBox: every box carries the application title and goes
// through the dialog seam, so tests see exactly what the user would.
#include "Common/ApplicationTitle.h"
#include "Common/UnitCommonLib.h"
#include "Platform/Dialogs.h"

bool TCommonLib::ShowMessageBox(const QString& message, int kind) {
    if (kind < 0 || kind > 3) return false;
    return dialogs().messageBox(ApplicationTitle(), message, kind);
}
