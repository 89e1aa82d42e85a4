/*
 * Turns the one-line DirectShowSource script into an AvsSource holding a path and a frame rate.
 * ReadAvsScript reads at most 16384 bytes and passes the text to ParseAvsScript. ParseAvsScript
 * drops a UTF-8 byte order mark and trailing blanks and line ends, then checks the fixed head and
 * tail. The path is everything between the head and the last ", fps=". The rate must parse fully
 * and lie in 1–120; TidyFrameRate then snaps it to a common rate when it is close.
 */
#include "AvsScript.h"

#include "EncodeError.h"

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace enc {

AVRational TidyFrameRate(double rate) {
    static constexpr std::array<AVRational, 12> Common{{{24000, 1001},
                                                        {24, 1},
                                                        {25, 1},
                                                        {30000, 1001},
                                                        {30, 1},
                                                        {50, 1},
                                                        {60000, 1001},
                                                        {60, 1},
                                                        {15, 1},
                                                        {12, 1},
                                                        {10, 1},
                                                        {20, 1}}};
    // The tolerance scales with the rate: 29.97 lies 0.00003 from 30000/1001, well within about
    // 0.003, so it becomes exactly 30000/1001.
    for (const AVRational& r : Common)
        if (std::fabs(rate - av_q2d(r)) < av_q2d(r) * 1e-4) return r;
    // Any other rate gets the nearest fraction whose numerator and denominator stay within 65535.
    return av_d2q(rate, 65535);
}

std::string UnscriptablePathText(const std::string& path) {
    std::string shown;
    for (const char c : path)
        shown += c == '\n' ? std::string("\\n") : c == '\r' ? std::string("\\r") : std::string(1, c);
    return "the source path " + shown + " cannot be written into the script: it holds a line break";
}

AvsSource ParseAvsScript(const std::string& content) {
    std::string text = content;
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    // Trailing line ends go first, so a file ending in a newline still passes the one-line check
    // below.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    static const std::string Head = "DirectShowSource(\"";
    static const std::string RateKey = "\", fps=";
    static const std::string Tail = ", convertfps=true)";
    // The program writes the source's path as it stands: a line break in it
    // breaks the script's one line.
    if (text.rfind(Head, 0) == 0 && text.size() >= Head.size() + Tail.size() &&
        text.compare(text.size() - Tail.size(), Tail.size(), Tail) == 0 &&
        text.find_first_of("\r\n") != std::string::npos) {
        // The last match is taken, so a path that itself holds ", fps=" still ends at the real
        // rate key.
        const auto rateAt = text.rfind(RateKey);
        const std::string path =
            text.substr(Head.size(), rateAt == std::string::npos ? std::string::npos : rateAt - Head.size());
        throw EncodeError(UnscriptablePathText(path));
    }
    if (text.find('\n') != std::string::npos || text.rfind(Head, 0) != 0 ||
        text.size() < Head.size() + Tail.size() ||
        text.compare(text.size() - Tail.size(), Tail.size(), Tail) != 0)
        throw EncodeError("the input is not a DirectShowSource(\"path\", fps=F, convertfps=true) script");
    const auto rateAt = text.rfind(RateKey);
    // The match can fall before the head's end, as in `DirectShowSource(", fps=...`; there the
    // path's length would be negative.
    if (rateAt == std::string::npos || rateAt < Head.size())
        throw EncodeError("the script names no frame rate");
    AvsSource source;
    source.path = text.substr(Head.size(), rateAt - Head.size());
    // For `...", fps=25, convertfps=true)` this is "25".
    const std::string rateText =
        text.substr(rateAt + RateKey.size(), text.size() - Tail.size() - rateAt - RateKey.size());
    char* end = nullptr;
    errno = 0;
    const double rate = std::strtod(rateText.c_str(), &end);
    // The end pointer must reach the text's end, which rejects trailing characters; the negated
    // range test also rejects NaN.
    if (rateText.empty() || errno || end != rateText.c_str() + rateText.size() || !(rate >= 1 && rate <= 120))
        throw EncodeError("invalid frame rate \"" + rateText + "\" in the script");
    if (source.path.empty()) throw EncodeError("the script names no source file");
    source.rate = TidyFrameRate(rate);
    return source;
}

AvsSource ReadAvsScript(const std::string& scriptPath) {
    std::ifstream in(scriptPath, std::ios::binary);
    if (!in) throw EncodeError("cannot read the script " + scriptPath + ": " + std::strerror(errno));
    std::string text(16384, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(in.gcount()));
    // Empty text is then rejected by ParseAvsScript as not a script.
    if (text.size() == 16384) text.clear();  // far too long for the one line: not a script
    return ParseAvsScript(text);
}

}  // namespace enc
