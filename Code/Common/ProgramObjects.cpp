// The program-wide references. Each object is created once during start-up and
// lives until the process ends.
#include "Common/UnitCommonLib.h"
#include "Common/UnitCustomProc.h"
#include "Common/UtilityObjects.h"

TCommonLib* CommonLib = nullptr;
TCustomProc* CustomProc = nullptr;
TAppFunc* AppFunc = nullptr;
TFileFunc* FileFunc = nullptr;
