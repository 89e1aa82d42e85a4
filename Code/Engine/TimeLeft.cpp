#include "Engine/TimeLeft.h"

#include <algorithm>
#include <cmath>

std::optional<int64_t> BatchSecondsLeft(const TBatchPace& pace) {
    if (pace.EncodedSeconds <= 0 || pace.EncodingWallSeconds <= 0) return std::nullopt;
    const double speed = pace.EncodedSeconds / pace.EncodingWallSeconds;  // cut seconds a second
    constexpr double before = FilePauseBeforeStartMs / 1000.0;
    constexpr double after = FilePauseAfterStartMs / 1000.0;
    // A file's encoder is waited for at least the pause after its start.
    double left =
        std::max(std::max(pace.CurrentFileSecondsLeft, 0.0) / speed, after - pace.CurrentFileWallSeconds);
    for (const double cut : pace.LaterCuts) left += before + std::max(std::max(cut, 0.0) / speed, after);
    return static_cast<int64_t>(std::ceil(std::max(left, 0.0)));
}
