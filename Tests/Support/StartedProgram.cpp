/*
 * Builds the program's start-up state without the splash window and deletes its global objects
 * again, windows first.
 */
#include "StartedProgram.h"

#include "Common/UnitCommonLib.h"
#include "Common/UnitCustomProc.h"
#include "Engine/UnitConverting.h"
#include "Options/UnitOption.h"
#include "Shell/StartUp.h"
#include "Shell/UnitConvert.h"

namespace {

// Deleting a null pointer does nothing, so calling FreeProgram again finds every reference empty
// and frees nothing twice.
template <typename Object>
void Free(Object*& reference) {
    delete reference;
    reference = nullptr;
}

}  // namespace

void StartProgramWithoutSplash() {
    CreateStartWindows();
    // What the splash does besides waiting.
    InitializeGlobals();
    // Must follow InitializeGlobals, on which these steps depend.
    FrmMainForm->ShowStepsAfterSplash();
}

void FreeProgram() {
    Free(frmConverting);
    Free(frmOption);
    Free(FrmMainForm);  // the wait window with it
    Free(CustomProc);
    Free(CommonLib);
}
