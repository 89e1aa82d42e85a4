// encx and mxenc: the same converter under two names; mxenc reads its source
// through the one-line script written for RealMedia files.
#include "Conversion.h"

extern "C" {
#include <libavutil/log.h>
}

#include <string>
#include <vector>

int main(int argc, char** argv) {
    // The caller parses stderr for status lines; library chatter would only
    // get in their way. Failures are reported in our own words.
    av_log_set_level(AV_LOG_QUIET);
    std::vector<std::string> args(argv + 1, argv + argc);
    return enc::EncoderMain(MOVARIN_ENCODER_NAME, MOVARIN_ENCODER_READS_SCRIPT != 0, args);
}
