#pragma once
// What the first of two passes tells the second about every frame: the
// encoder's statistics. MPEG-4 Part 2 and H.263 hand them over as text;
// libx264 writes them to files of its own, which live in a private
// temporary folder for the conversion's time.
#include <string>

namespace enc {

class PassStatistics {
public:
    PassStatistics() = default;
    ~PassStatistics();
    PassStatistics(const PassStatistics&) = delete;
    PassStatistics& operator=(const PassStatistics&) = delete;

    // The file libx264 writes its statistics to (and the files it names
    // after it). Throws EncodeError when no temporary folder can be made.
    const std::string& x264File();

    // The lines of MPEG-4 Part 2 and H.263, as the first pass made them.
    std::string text;

private:
    std::string folder_;
    std::string file_;
};

}  // namespace enc
