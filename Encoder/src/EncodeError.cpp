#include "EncodeError.h"

extern "C" {
#include <libavutil/error.h>
}

namespace enc {

std::string AvErrorText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    if (av_strerror(code, text, sizeof text) < 0) return "error " + std::to_string(code);
    return text;
}

int Check(int code, const std::string& what) {
    if (code < 0) throw EncodeError(what + ": " + AvErrorText(code));
    return code;
}

}  // namespace enc
