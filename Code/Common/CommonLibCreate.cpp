// Creating TCommonLib: it learns the program folder once, at start-up.
#include "Common/UnitCommonLib.h"
#include "Common/UtilityObjects.h"

TCommonLib::TCommonLib() : ExeFolder(AppFunc->AppFolder()) {}
