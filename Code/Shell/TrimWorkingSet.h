#pragma once
// What TCommonLib::TrimWorkingSet does to give memory back to the system:
// the allocator's trim, unless a test has put a wrapper in its place that
// records each call.
#include <functional>

std::function<void()>& WorkingSetTrim();
