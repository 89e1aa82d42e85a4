#pragma once
// The one failure type of the encoder: its text is the one-line reason the
// program prints before it exits non-zero.
#include <stdexcept>
#include <string>

namespace enc {

class EncodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The library's own wording of an AVERROR code.
std::string AvErrorText(int code);

// Throws EncodeError("<what>: <library's reason>") when `code` is negative;
// returns it otherwise.
int Check(int code, const std::string& what);

}  // namespace enc
