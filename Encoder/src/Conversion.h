#pragma once
// One run of an encoder program: parse the command line, convert, report.
#include "Options.h"
#include "SourceData.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace enc {

// The program's whole run on the arguments after its name; returns the exit
// status: 0 only when the output is complete and readable. Any failure
// prints "<program>: <reason>" on stderr and leaves no output behind (a
// previous file stays as it was). With `readsScript` the input is a one-line
// DirectShowSource script naming the real source and the rate it is read at.
int EncoderMain(const std::string& program, bool readsScript, const std::vector<std::string>& args);

// What a conversion reads.
struct ConversionSource {
    std::unique_ptr<SourceData> data;
    std::optional<AVRational> readRate;  // read at this constant rate (the script's)
    std::string scriptPath;              // the script that named the source, if one did
};

// Converts the source into options.output as `options` ask, passing each
// status line to `status`. Throws EncodeError with the one-line reason.
void Convert(const EncodeOptions& options, ConversionSource source,
             const std::function<void(const std::string&)>& status);

}  // namespace enc
