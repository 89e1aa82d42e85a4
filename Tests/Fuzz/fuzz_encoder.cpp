// Fuzzes the encoders: any bytes as a source, held in memory, through the
// whole conversion (container checks, demuxing, timestamp repair, decoding,
// scaling, sound filters, encoding, muxing into a temporary file, reading it
// back, putting it in place). A run either converts or fails with its
// one-line reason; the fuzzer reports crashes, sanitizer findings, hangs and
// runaway memory.
#include <stdlib.h>
#include <unistd.h>
#include <cstdint>
#include <cstdio>
#include <new>
#include <string>

#include "Conversion.h"
#include "EncodeError.h"

extern "C" {
#include <libavutil/log.h>
}

namespace {

std::string Folder;

void RemoveFolder() {
    std::remove((Folder + "/out.mp4").c_str());
    std::remove((Folder + "/out.3gp").c_str());
    ::rmdir(Folder.c_str());
}

// A folder of our own for the output, in memory where the system has one.
std::string MakeFolder() {
    for (const char* base : {"/dev/shm", "/tmp"}) {
        std::string pattern = std::string(base) + "/fuzz-encoder-XXXXXX";
        if (::mkdtemp(pattern.data())) return pattern;
    }
    std::abort();
}

// Small outputs, so a source of a few seconds converts in a fraction of one,
// and a cut, so a damaged source that claims hours cannot make hours. Odd
// and even sizes take the two kinds of output: MPEG-4 with AAC, and H.263
// with AMR-NB.
const enc::EncodeOptions& OptionsFor(size_t size) {
    static const enc::EncodeOptions mpeg4 = enc::ParseOptions(
        {"-y",  "-i",  "fuzz input", "-vcodec", "mpeg4", "-acodec", "aac", "-b",
         "64",  "-s",  "96x72",      "-r",      "10",    "-ab",     "32",  "-vol",
         "200", "-ac", "2",          "-ar",     "22050", "-t",      "5",   Folder + "/out.mp4"});
    static const enc::EncodeOptions amr = enc::ParseOptions({"-y",         "-i",
                                                             "fuzz input", "-acodec",
                                                             "amr_nb",     "-s",
                                                             "128x96",     "-b",
                                                             "40",         "-ab",
                                                             "12",         "-ac",
                                                             "1",          "-ar",
                                                             "8000",       "-f",
                                                             "3gp",        "-ss",
                                                             "00:00:01",   "-t",
                                                             "3",          Folder + "/out.3gp"});
    return size % 2 ? amr : mpeg4;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    av_log_set_level(AV_LOG_QUIET);
    Folder = MakeFolder();
    std::atexit(&RemoveFolder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    enc::ConversionSource source{enc::SourceInMemory(bytes, size, "fuzz input"), std::nullopt, {}};
    try {
        enc::Convert(OptionsFor(size), std::move(source), [](const std::string&) {});
    } catch (const enc::EncodeError&) {
        // Expected: most bytes are no media file, or a damaged one.
    } catch (const std::bad_alloc&) {
        // Expected under the fuzzer's memory limit.
    }
    return 0;
}
