#pragma once
// The failures of the encoder: the text of each is the one-line reason the
// program prints before it exits non-zero.
#include <cstdint>
#include <stdexcept>
#include <string>

namespace enc {

class EncodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The source is damaged: its text says what broke ("no picture could be
// decoded"); the conversion, which knows the source's name and where reading
// stood, turns it into SourceDamageText.
class SourceDamage : public EncodeError {
public:
    using EncodeError::EncodeError;
};

// "the source <name> is damaged at hh:mm:ss (<what>)".
std::string SourceDamageText(const std::string& name, int64_t atUs, const std::string& what);

// hh:mm:ss of a time in microseconds (negative times count as 0).
std::string ClockText(int64_t us);

// "12.34": seconds with two decimals.
std::string SecondsText(int64_t us);

// The library's own wording of an AVERROR code.
std::string AvErrorText(int code);

// Throws EncodeError("<what>: <library's reason>") when `code` is negative,
// std::bad_alloc when it is ENOMEM; returns it otherwise.
int Check(int code, const std::string& what);

}  // namespace enc
