#pragma once
// What libx264's first pass tells its second about every frame: its
// statistics, in files of its own, which live in a private temporary folder
// for the conversion's time. The folder holds a lock for as long as its run
// lives; a run killed between its passes cannot remove its folder, so the
// next one that makes a folder removes every unlocked one it finds.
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

private:
    std::string folder_;
    std::string file_;
    int lock_ = -1;  // held while the folder is in use
};

}  // namespace enc
