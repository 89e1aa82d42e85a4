#pragma once
// The program ends at once: no window is closed or freed one by one and no
// destructor runs, so nothing can still happen after the last step that was
// meant to run. Written output is flushed first.
#include <unistd.h>
#include <cstdio>

[[noreturn]] inline void EndProcessAtOnce() {
    std::fflush(nullptr);
    ::_exit(0);
}
