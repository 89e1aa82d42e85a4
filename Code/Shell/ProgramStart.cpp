/*
 * Creates the program-wide objects in order: the utility objects before TCommonLib, which reads
 * the program folder when made.
 */
#include "Shell/ProgramStart.h"

#include "Common/UnitCommonLib.h"
#include "Common/UnitCustomProc.h"
#include "Common/UtilityObjects.h"

void CreateProgramObjects() {
    CreateUtilityObjects();
    CommonLib = new TCommonLib;
    CustomProc = new TCustomProc;
}
