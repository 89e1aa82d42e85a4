#pragma once
// The credentials of one process, as far as ending other processes goes: a
// value the program-wide object's privilege operations take and the platform
// reads.
#include <QtGlobal>

struct ProcessToken {
    qint64 Pid = 0;
};
