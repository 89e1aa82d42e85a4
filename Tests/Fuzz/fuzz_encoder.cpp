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
#include <vector>

#include "AvsScript.h"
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

// Small outputs, so a source of a few seconds converts in a fraction of one.
// The input's size picks one of four runs, as the program makes them:
//   0  MPEG-4 with AAC, the first 5 s (a cut from the start)
//   1  H.263 with AMR-NB, -ss 1 -t 3 (a cut inside the source)
//   2  MPEG-4 with AAC, the whole source, as the window converts a whole file
//   3  H.263 with AMR-NB, the whole source read at a constant 25 frames a
//      second, as mxenc reads the source its script names
// Without a cut, only the encoder's own judgement of the source bounds what
// a damaged one that claims hours can make.
enum class Run { Mpeg4Cut, AmrCut, Mpeg4Whole, AmrScript };

Run RunFor(size_t size) {
    return static_cast<Run>(size % 4);
}

std::vector<std::string> Mpeg4Args() {
    return {"-y", "-i", "fuzz input", "-vcodec", "mpeg4", "-acodec", "aac", "-b", "64",  "-s",   "96x72",
            "-r", "10", "-ab",        "32",      "-vol",  "200",     "-ac", "2",  "-ar", "22050"};
}

std::vector<std::string> AmrArgs() {
    return {"-y",  "-i", "fuzz input", "-acodec", "amr_nb", "-s",   "128x96", "-b", "40",
            "-ab", "12", "-ac",        "1",       "-ar",    "8000", "-f",     "3gp"};
}

enc::EncodeOptions OptionsOf(std::vector<std::string> args, std::vector<std::string> cut,
                             const std::string& output) {
    args.insert(args.end(), cut.begin(), cut.end());
    args.push_back(output);
    return enc::ParseOptions(args);
}

const enc::EncodeOptions& OptionsFor(Run run) {
    static const enc::EncodeOptions options[] = {
        OptionsOf(Mpeg4Args(), {"-t", "5"}, Folder + "/out.mp4"),
        OptionsOf(AmrArgs(), {"-ss", "00:00:01", "-t", "3"}, Folder + "/out.3gp"),
        OptionsOf(Mpeg4Args(), {}, Folder + "/out.mp4"),
        OptionsOf(AmrArgs(), {}, Folder + "/out.3gp"),
    };
    return options[static_cast<int>(run)];
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    av_log_set_level(AV_LOG_QUIET);
    Folder = MakeFolder();
    std::atexit(&RemoveFolder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const Run run = RunFor(size);
    enc::ConversionSource source{enc::SourceInMemory(bytes, size, "fuzz input"), std::nullopt, {}};
    if (run == Run::AmrScript) source.readRate = enc::TidyFrameRate(25);
    try {
        enc::Convert(OptionsFor(run), std::move(source), [](const std::string&) {});
    } catch (const enc::EncodeError&) {
        // Expected: most bytes are no media file, or a damaged one.
    } catch (const std::bad_alloc&) {
        // Expected under the fuzzer's memory limit.
    }
    return 0;
}
