// TCommonLib::TrimWorkingSet, run once a second by the main window's timer.
#include <malloc.h>

#include <QCoreApplication>

#include "Common/UnitCommonLib.h"

void TCommonLib::TrimWorkingSet() {
    // The allocator keeps freed memory for later; what it can give back (the
    // top of the heap and whole free pages inside it) goes back now.
    malloc_trim(0);
    QCoreApplication::processEvents();
}
