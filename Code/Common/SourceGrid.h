#pragma once
// The source list as every subsystem reads it: a row is nothing but its seven
// cell texts, and the check column's text is "True" or "False".
#include <QString>

namespace SourceGrid {

// Columns of dxTreeSourceFileInfo.
enum Column : int {
    dxtrlchkCheckStatus = 0,
    dxtrlSourceFileName = 1,
    dxtrlSourceFileSize = 2,
    dxtrlSourceFileDuration = 3,
    dxtrlSourceFileStartTime = 4,
    dxtrlSourceFileEndTime = 5,
    dxtrlstclConvertDuration = 6,
};
inline constexpr int ColumnCount = 7;

// The check column's texts: what the conversion reads.
inline const QString CheckedText = QStringLiteral("True");
inline const QString UncheckedText = QStringLiteral("False");

}  // namespace SourceGrid
