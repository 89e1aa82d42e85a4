#pragma once
// The application title: the caption of every message box and of the
// taskbar button. The main window's own caption carries the version instead.
#include <QString>

inline QString ApplicationTitle() {
    return QStringLiteral("Movarin");
}
