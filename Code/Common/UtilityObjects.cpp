// Creates the two utility objects once at start-up; they live until the process ends.
#include "Common/UtilityObjects.h"

void CreateUtilityObjects() {
    // Any earlier set is replaced, so a second call leaves exactly one live instance of each.
    delete AppFunc;
    AppFunc = new TAppFunc;
    delete FileFunc;
    FileFunc = new TFileFunc;
}
