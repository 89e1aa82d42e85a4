#pragma once
// The one-line script through which RealMedia sources reach mxenc:
//   DirectShowSource("path", fps=F, convertfps=true)
// The path stands between the quotes unescaped, so it may itself hold quotes;
// the script's fixed tail tells where it ends.
#include <string>

extern "C" {
#include <libavutil/rational.h>
}

namespace enc {

struct AvsSource {
    std::string path;
    AVRational rate{};  // the constant frame rate the source is read at
};

// Reads the script at `scriptPath`. Throws EncodeError when it cannot be read
// or is not such a line.
AvsSource ReadAvsScript(const std::string& scriptPath);

// The same for the script's text.
AvsSource ParseAvsScript(const std::string& text);

// Why `path` cannot stand in the script (it holds a line break), naming it
// with its line breaks shown as \n and \r.
std::string UnscriptablePathText(const std::string& path);

// `rate` as a rational the MPEG-4 and H.263 time bases can carry; rates within
// a hair of a broadcast rate (29.97, 23.976, ...) become exactly that rate.
AVRational TidyFrameRate(double rate);

}  // namespace enc
