#include "PassStatistics.h"

#include "EncodeError.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace enc {

PassStatistics::~PassStatistics() {
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
}

const std::string& PassStatistics::x264File() {
    if (file_.empty()) {
        std::error_code error;
        const std::filesystem::path base = std::filesystem::temp_directory_path(error);
        std::string pattern = (error ? std::filesystem::path("/tmp") : base) / "encx-passes-XXXXXX";
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        if (!mkdtemp(name.data()))
            throw EncodeError("cannot make a temporary folder for the first pass's statistics");
        folder_ = name.data();
        file_ = folder_ + "/x264.log";
    }
    return file_;
}

}  // namespace enc
