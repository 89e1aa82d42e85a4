/*
 * Builds the text of the encoder's failure reasons: times as a clock or as seconds, and library
 * error codes in words. It also supplies the checker that turns a negative library result into a
 * thrown error.
 */
#include "EncodeError.h"

extern "C" {
#include <libavutil/error.h>
}

#include <cerrno>
#include <cstdio>
#include <new>

namespace enc {

std::string SourceDamageText(const std::string& name, int64_t atUs, const std::string& what) {
    return "the source " + name + " is damaged at " + ClockText(atUs) + " (" + what + ")";
}

std::string ClockText(int64_t us) {
    // Negative times clamp to 0, and hours keep counting past a day: 3725000000 us gives 3725 s,
    // shown as 01:02:05.
    const long long seconds = us > 0 ? us / 1000000 : 0;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

std::string SecondsText(int64_t us) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(us) / 1e6);
    return text;
}

std::string AvErrorText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    if (av_strerror(code, text, sizeof text) < 0) return "error " + std::to_string(code);
    return text;
}

int Check(int code, const std::string& what) {
    // Running out of memory surfaces as std::bad_alloc rather than as an EncodeError reason.
    if (code == AVERROR(ENOMEM)) throw std::bad_alloc();
    if (code < 0) throw EncodeError(what + ": " + AvErrorText(code));
    return code;
}

}  // namespace enc
