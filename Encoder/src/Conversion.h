#pragma once
// One run of an encoder program: parse the command line, convert, report.
#include <string>
#include <vector>

namespace enc {

// Runs the conversion the arguments (without the program name) ask for and
// returns the exit status: 0 only when the output is complete and readable.
// Any failure prints "<program>: <reason>" on stderr and leaves no output.
// With `readsScript` the input is a one-line DirectShowSource script naming
// the real source and the rate it is read at.
int RunEncoder(const std::string& program, bool readsScript, const std::vector<std::string>& args);

}  // namespace enc
