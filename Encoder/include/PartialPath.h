#pragma once
// The name of the file an encoder writes an output to until it is complete,
// shared by the encoders, which write and rename it, and the program, which
// removes what a stopped encoder left. Plain C++, no library.
//
// ".<name>.converting" beside the output. A name that would then pass the
// folder's limit on name length keeps as much of its start as fits (whole
// UTF-8 characters), followed by a digest of the whole name, so outputs that
// share a long start still get temporaries of their own.
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <string>

namespace movarin {

inline std::string PartialPathOf(const std::string& outputPath) {
    static const std::string Tail = ".converting";
    const auto slash = outputPath.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : outputPath.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? outputPath : outputPath.substr(slash + 1);
    const long limit = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
    const size_t nameMax = limit > 0 ? static_cast<size_t>(limit) : NAME_MAX;
    if (1 + name.size() + Tail.size() <= nameMax) return folder + "." + name + Tail;
    // FNV-1a: the same digest on every system and in every build.
    uint64_t digest = 14695981039346656037ull;
    for (const unsigned char c : name) digest = (digest ^ c) * 1099511628211ull;
    char digestText[18];
    std::snprintf(digestText, sizeof digestText, "~%016llx", static_cast<unsigned long long>(digest));
    const size_t room = nameMax - 1 - (sizeof digestText - 1) - Tail.size();
    size_t keep = std::min(room, name.size());
    while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
    return folder + "." + name.substr(0, keep) + digestText + Tail;
}

}  // namespace movarin
