// TCommonLib::TrimWorkingSet, run once a second by the main window's timer.
#include "Shell/TrimWorkingSet.h"

#include <malloc.h>

#include <QCoreApplication>

#include "Common/UnitCommonLib.h"

std::function<void()>& WorkingSetTrim() {
    // The allocator keeps freed memory for later; what it can give back (the
    // top of the heap and whole free pages inside it) goes back now.
    static std::function<void()> trim = [] { malloc_trim(0); };
    return trim;
}

void TCommonLib::TrimWorkingSet() {
    WorkingSetTrim()();
    QCoreApplication::processEvents();
}
