#pragma once
// What the running conversion tells its caller: a status line about twice a
// second on stderr, each one written with a single write and ended by "\r",
//   frame= N q= Q size= SkB time= T bitrate= Bkbits/s
// (the first two fields only when the output has video), T being the output's
// seconds with two decimals, and a last line with "Lsize=" when it is done.
#include <atomic>
#include <cstdint>
#include <string>

namespace enc {

// Counters the worker threads move forward and the status line reads.
struct ProgressCounters {
    std::atomic<int64_t> videoFrames{0};
    std::atomic<int64_t> videoQualityX10{0};  // quantiser of the last picture, times ten
    std::atomic<int64_t> audioSamples{0};
    // Progress through the source, which the watchdog watches: packets read
    // and packets decoded. Output made does not count, so a stage that runs
    // away on a damaged source is seen for what it is.
    std::atomic<int64_t> heartbeat{0};
    // How far reading has come, in microseconds from the source's start:
    // where damage found now lies.
    std::atomic<int64_t> sourceUs{0};
};

struct StatusFigures {
    bool hasVideo = false;
    int64_t frames = 0;
    double quality = 0;
    int64_t bytes = 0;
    double seconds = 0;
};

// One status line, with its ending ("\r", or "\n" after the final one).
std::string StatusLine(const StatusFigures& figures, bool final);

}  // namespace enc
