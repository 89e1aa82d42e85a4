/*
 * Counts the quality levels, where custom-profile positions begin.
 */
#include "Options/OptionPositions.h"

#include "Options/FormatTables.h"

int FirstProfilePosition() {
    return static_cast<int>(SplitOptionList(QualityList()).Items.size());
}
