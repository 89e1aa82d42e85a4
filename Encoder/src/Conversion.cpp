#include "Conversion.h"

#include "AudioPipeline.h"
#include "AvsScript.h"
#include "EncodeError.h"
#include "Options.h"
#include "OutputFile.h"
#include "PacketQueue.h"
#include "Progress.h"
#include "SourceFile.h"
#include "VideoPipeline.h"

#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>

namespace enc {
namespace {

using Clock = std::chrono::steady_clock;

// Without a sign of progress for this long the conversion is given up.
constexpr auto StallLimit = std::chrono::seconds(60);
// After a failure or a stop request, the threads get this long to wind down.
constexpr auto WindDownLimit = std::chrono::seconds(5);
constexpr auto StatusInterval = std::chrono::milliseconds(500);

volatile std::sig_atomic_t StopSignal = 0;
extern "C" void OnStopSignal(int signal) {
    StopSignal = signal;
}

// Until the output exists a stop signal may end us as it normally would;
// from then on it is turned into a failure, which removes the output.
void CatchStopSignals() {
    struct sigaction stop {};
    stop.sa_handler = OnStopSignal;
    sigemptyset(&stop.sa_mask);
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &stop, nullptr);
}

// One write per text, so a reader never sees half a status line.
void WriteStderr(const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(STDERR_FILENO, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += static_cast<size_t>(n);
    }
}

std::string Seconds(int64_t us) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", us / 1e6);
    return text;
}

AVRational SourceRate(const AVStream* video) {
    AVRational rate = video->avg_frame_rate;
    if (rate.num <= 0 || rate.den <= 0 || av_q2d(rate) > 240) rate = video->r_frame_rate;
    if (rate.num <= 0 || rate.den <= 0 || av_q2d(rate) > 240 || av_q2d(rate) < 1) return {25, 1};
    // Field-rate and high-rate sources are halved to a rate phones play.
    while (av_q2d(rate) > 30.5) rate = av_mul_q(rate, {1, 2});
    return TidyFrameRate(av_q2d(rate));
}

// Everything shared by the threads of one conversion.
class Run {
public:
    Run(std::string program, const EncodeOptions& options, const std::string& sourcePath,
        std::optional<AVRational> readRate)
        : program_(std::move(program)),
          options_(options),
          output_(options.output, options.container, options.overwrite, sourcePath),
          source_(sourcePath, abort_) {
        const int64_t stated = source_.statedDurationUs();
        if (stated >= 0 && options.startUs >= stated)
            throw EncodeError("the start time lies beyond the end of the source (" + Seconds(stated) +
                              " s long)");
        // Positioning may reopen the source, so the streams are taken after it.
        source_.seekBefore(options.startUs);
        const int64_t offsetUs = source_.originUs() + options.startUs;
        if (AVStream* video = source_.video()) {
            VideoSettings v;
            v.width = options.width;
            v.height = options.height;
            v.aspect = options.aspect;
            v.readRate = readRate;
            v.rate = options.frameRate.value_or(readRate ? *readRate : SourceRate(video));
            v.kbps = options.videoKbps;
            // The AMR-NB lines name no video codec: H.263 where its frame sizes allow.
            v.h263 = options.audioCodec == AudioCodec::AmrNb && !options.videoCodecGiven &&
                     IsH263Size(options.width, options.height);
            v.offsetUs = offsetUs;
            if (options.durationUs)
                v.maxFrames = std::max<int64_t>(1, av_rescale_q_rnd(*options.durationUs, Microseconds,
                                                                    av_inv_q(v.rate), AV_ROUND_NEAR_INF));
            frameRate_ = v.rate;
            video_ = std::make_unique<VideoPipeline>(video, v, output_, progress_);
            videoQueue_ = std::make_unique<PacketQueue>(120, 32u << 20);
        }
        if (AVStream* audio = source_.audio()) {
            AudioSettings a;
            a.codec = options.audioCodec;
            a.kbps = options.audioKbps;
            a.sampleRate = options.sampleRate;
            a.channels = options.channels;
            a.volumePercent = options.volumePercent;
            a.offsetUs = offsetUs;
            a.durationUs = options.durationUs.value_or(-1);
            audio_ = std::make_unique<AudioPipeline>(audio, a, output_, progress_);
            audioQueue_ = std::make_unique<PacketQueue>(400, 8u << 20);
        }
    }

    void convert() {
        CatchStopSignals();
        output_.begin();
        std::vector<std::thread> threads;
        threads.emplace_back([this] { guarded([this] { demux(); }); });
        if (video_) threads.emplace_back([this] { guarded([this] { video_->run(*videoQueue_); }); });
        if (audio_) threads.emplace_back([this] { guarded([this] { audio_->run(*audioQueue_); }); });
        watch(threads.size());
        for (std::thread& t : threads) t.join();
        if (!failure_.empty()) throw EncodeError(failure_);
        checkSomethingMade();
        output_.end();
        try {
            verifyOutput();
        } catch (const EncodeError&) {
            output_.discard();
            throw;
        }
        WriteStderr(StatusLine(figures(), true));
    }

    // For threads that neither wind down nor make progress: remove the output
    // and leave at once, without waiting for them.
    [[noreturn]] void abandon(const std::string& reason) {
        ::unlink(options_.output.c_str());
        WriteStderr(reason + "\n");
        ::_exit(1);
    }

private:
    template <class Body>
    void guarded(Body body) {
        try {
            body();
        } catch (const EncodeError& e) {
            fail(e.what());
        } catch (const std::bad_alloc&) {
            fail("out of memory");
        } catch (const std::exception& e) {
            fail(e.what());
        }
        std::lock_guard lock(doneMutex_);
        ++threadsDone_;
        doneChanged_.notify_all();
    }

    void fail(const std::string& reason) {
        {
            std::lock_guard lock(doneMutex_);
            if (failure_.empty()) failure_ = reason;
        }
        abort_ = true;
        if (videoQueue_) videoQueue_->close();
        if (audioQueue_) audioQueue_->close();
    }

    void demux() {
        const AVStream* video = source_.video();
        const AVStream* audio = source_.audio();
        int64_t reachedUs = 0;
        bool atEnd = false;
        Packet packet = NewPacket();
        while (!abort_) {
            const bool videoWanted = videoQueue_ && !videoQueue_->closed();
            const bool audioWanted = audioQueue_ && !audioQueue_->closed();
            if (!videoWanted && !audioWanted) break;
            const int read = source_.read(packet.get());
            if (read == AVERROR(EAGAIN)) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                continue;
            }
            // A read error is where the readable part of the source ends;
            // whether that is too early is judged below.
            if (read < 0) {
                atEnd = true;
                break;
            }
            ++progress_.heartbeat;
            const AVStream* stream = source_.format()->streams[packet->stream_index];
            const int64_t ts = packet->pts != AV_NOPTS_VALUE ? packet->pts : packet->dts;
            if (ts != AV_NOPTS_VALUE)
                reachedUs = std::max(reachedUs, av_rescale_q(ts + std::max<int64_t>(packet->duration, 0),
                                                             stream->time_base, Microseconds) -
                                                    source_.originUs());
            PacketQueue* queue = stream == video   ? videoQueue_.get()
                                 : stream == audio ? audioQueue_.get()
                                                   : nullptr;
            if (queue) {
                queue->push(std::move(packet));
                packet = NewPacket();
            } else {
                av_packet_unref(packet.get());
            }
        }
        if (videoQueue_) videoQueue_->finish();
        if (audioQueue_) audioQueue_->finish();
        const int64_t stated = source_.statedDurationUs();
        if (atEnd && !abort_ && stated > 0) {
            const int64_t wantedEnd =
                options_.durationUs ? std::min(stated, options_.startUs + *options_.durationUs) : stated;
            if (reachedUs < wantedEnd - std::max<int64_t>(1000000, stated / 10))
                throw EncodeError("the source ends after " + Seconds(reachedUs) + " of its " +
                                  Seconds(stated) + " seconds: it is truncated or damaged");
        }
    }

    // Prints the status line twice a second until all threads are done, and
    // gives up when they stop making progress.
    void watch(size_t threadCount) {
        auto lastBeat = progress_.heartbeat.load();
        auto lastChange = Clock::now();
        std::optional<Clock::time_point> windDownSince;
        auto nextStatus = Clock::now() + StatusInterval;
        std::unique_lock lock(doneMutex_);
        while (threadsDone_ < threadCount) {
            doneChanged_.wait_until(lock, nextStatus);
            if (threadsDone_ >= threadCount) break;
            lock.unlock();
            if (StopSignal && !abort_) fail("stopped by signal " + std::to_string(StopSignal));
            if (abort_ && !windDownSince) windDownSince = Clock::now();
            if (windDownSince && Clock::now() - *windDownSince > WindDownLimit)
                abandon(programReason("the conversion did not stop in time after: " + failureText()));
            const auto beat = progress_.heartbeat.load();
            if (beat != lastBeat) {
                lastBeat = beat;
                lastChange = Clock::now();
            } else if (Clock::now() - lastChange > StallLimit) {
                abandon(programReason("no progress for " + std::to_string(StallLimit.count()) +
                                      " seconds, giving up"));
            }
            // A thread that ends wakes us early; the status keeps its pace.
            if (Clock::now() >= nextStatus) {
                nextStatus = Clock::now() + StatusInterval;
                if (!abort_) WriteStderr(StatusLine(figures(), false));
            }
            lock.lock();
        }
    }

    std::string failureText() {
        std::lock_guard lock(doneMutex_);
        return failure_;
    }

    std::string programReason(const std::string& reason) const { return program_ + ": " + reason; }

    StatusFigures figures() const {
        StatusFigures f;
        f.hasVideo = video_ != nullptr;
        f.frames = progress_.videoFrames;
        f.quality = static_cast<double>(progress_.videoQualityX10) / 10.0;
        f.bytes = output_.bytesWritten();
        f.seconds = video_ ? static_cast<double>(f.frames) / av_q2d(frameRate_)
                           : static_cast<double>(progress_.audioSamples) / options_.sampleRate;
        return f;
    }

    void checkSomethingMade() const {
        const bool noPicture = video_ && video_->framesMade() == 0;
        const bool noSound = !audio_ || audio_->samplesMade() == 0;
        if (noPicture && noSound && options_.startUs > 0)
            throw EncodeError("nothing to convert: the start time lies beyond the end of the source");
        if (noPicture) throw EncodeError("no picture could be decoded from the source");
        if (!video_ && noSound) throw EncodeError("no sound could be decoded from the source");
    }

    void verifyOutput() const {
        AVFormatContext* raw = nullptr;
        AVDictionary* settings = nullptr;
        av_dict_set(&settings, "protocol_whitelist", "file", 0);
        const int opened = avformat_open_input(&raw, ("file:" + options_.output).c_str(), nullptr, &settings);
        av_dict_free(&settings);
        InputContext check(opened < 0 ? nullptr : raw);
        if (opened < 0 || avformat_find_stream_info(raw, nullptr) < 0 ||
            raw->nb_streams != static_cast<unsigned>((video_ ? 1 : 0) + (audio_ ? 1 : 0)))
            throw EncodeError("the output " + options_.output + " cannot be read back");
    }

    std::string program_;
    const EncodeOptions& options_;
    std::atomic<bool> abort_{false};
    OutputFile output_;
    SourceFile source_;
    ProgressCounters progress_;
    AVRational frameRate_{15, 1};
    std::unique_ptr<VideoPipeline> video_;
    std::unique_ptr<AudioPipeline> audio_;
    std::unique_ptr<PacketQueue> videoQueue_;
    std::unique_ptr<PacketQueue> audioQueue_;
    std::mutex doneMutex_;
    std::condition_variable doneChanged_;
    size_t threadsDone_ = 0;
    std::string failure_;
};

}  // namespace

int RunEncoder(const std::string& program, bool readsScript, const std::vector<std::string>& args) {
    // A caller that stops reading must not kill us halfway through a file.
    std::signal(SIGPIPE, SIG_IGN);
    std::string reason;
    try {
        const EncodeOptions options = ParseOptions(args);
        std::string sourcePath = options.input;
        std::optional<AVRational> readRate;
        if (readsScript) {
            const AvsSource script = ReadAvsScript(options.input);
            sourcePath = script.path;
            readRate = script.rate;
        }
        Run run(program, options, sourcePath, readRate);
        run.convert();
        return 0;
    } catch (const EncodeError& e) {
        reason = e.what();
    } catch (const std::bad_alloc&) {
        reason = "out of memory";
    } catch (const std::exception& e) {
        reason = e.what();
    }
    WriteStderr(program + ": " + reason + "\n");
    return 1;
}

}  // namespace enc
