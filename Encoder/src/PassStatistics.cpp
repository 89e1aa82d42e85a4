#include "PassStatistics.h"

#include "EncodeError.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <chrono>
#include <filesystem>
#include <system_error>
#include <vector>

namespace enc {
namespace {

namespace fs = std::filesystem;

constexpr char FolderPrefix[] = "encx-passes-";
constexpr char LockName[] = "lock";
// A folder without its lock is one whose run is making it right now, or
// one a run was killed in the midst of making: the latter once it is old.
constexpr auto UnlockedFolderAge = std::chrono::minutes(10);

// Whether `folder`, one of ours, belongs to no living run: its lock can be
// taken (a lock dies with its process, whatever becomes of the folder), or
// it never got one and is old.
bool Abandoned(const fs::path& folder) {
    const int fd = ::open((folder / LockName).c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        std::error_code error;
        const auto changed = fs::last_write_time(folder, error);
        return !error && fs::file_time_type::clock::now() - changed > UnlockedFolderAge;
    }
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return free;
}

// Removes the statistics folders in `base` that runs killed between their
// passes left: only real folders of this user's, never through a link.
void RemoveAbandoned(const fs::path& base) {
    std::error_code error;
    for (fs::directory_iterator it(base, error), end; !error && it != end; it.increment(error)) {
        const fs::path& folder = it->path();
        if (folder.filename().string().rfind(FolderPrefix, 0) != 0) continue;
        struct stat info {};
        if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid())
            continue;
        std::error_code ignored;
        if (Abandoned(folder)) fs::remove_all(folder, ignored);
    }
}

}  // namespace

PassStatistics::~PassStatistics() {
    std::error_code ignored;
    if (!folder_.empty()) fs::remove_all(folder_, ignored);
    if (lock_ >= 0) ::close(lock_);
}

const std::string& PassStatistics::x264File() {
    if (file_.empty()) {
        std::error_code error;
        const fs::path found = fs::temp_directory_path(error);
        const fs::path base = error ? fs::path("/tmp") : found;
        RemoveAbandoned(base);
        const std::string pattern = base / (std::string(FolderPrefix) + "XXXXXX");
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        if (!mkdtemp(name.data()))
            throw EncodeError("cannot make a temporary folder for the first pass's statistics");
        folder_ = name.data();
        lock_ =
            ::open((fs::path(folder_) / LockName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (lock_ < 0 || ::flock(lock_, LOCK_EX | LOCK_NB) != 0)
            throw EncodeError("cannot lock the temporary folder for the first pass's statistics");
        file_ = folder_ + "/x264.log";
    }
    return file_;
}

}  // namespace enc
