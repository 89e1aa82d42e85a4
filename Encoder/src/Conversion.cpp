#include "Conversion.h"

#include "AudioPipeline.h"
#include "AvsScript.h"
#include "EncodeError.h"
#include "OutputFile.h"
#include "PacketQueue.h"
#include "PassStatistics.h"
#include "PictureShape.h"
#include "Progress.h"
#include "SizeFit.h"
#include "SourceFile.h"
#include "StopSignals.h"
#include "TimestampRepair.h"
#include "VideoPipeline.h"

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <limits>
#include <mutex>
#include <thread>

namespace enc {
namespace {

using Clock = std::chrono::steady_clock;

// Without progress through the source for this long the conversion is given
// up: the source is stuck (a hung file system) or a stage runs away on it.
constexpr auto StallLimit = std::chrono::seconds(60);
// After a failure, the threads get this long to wind down.
constexpr auto WindDownLimit = std::chrono::seconds(5);
// The caller's progress dialog reads about two status lines a second.
constexpr auto StatusInterval = std::chrono::milliseconds(500);
// A source that has nothing to give yet is asked again after this.
constexpr auto ReadRetryDelay = std::chrono::milliseconds(5);

// Compressed packets waiting for the video thread: some seconds of pictures,
// and never more bytes than a few large key frames take.
constexpr size_t VideoQueuePackets = 120;
constexpr size_t VideoQueueBytes = 32u << 20;
// Sound packets are small and many: several seconds of them.
constexpr size_t AudioQueuePackets = 400;
constexpr size_t AudioQueueBytes = 8u << 20;

// Frame rates beyond this are a container's time base, not a rate, and below
// this a guess from a few far-apart timestamps.
constexpr double MaxSourceRate = 240;
constexpr double MinSourceRate = 1;
// Field-rate and high-rate sources are halved until they are at most this;
// H.264 outputs keep up to 60 frames a second.
constexpr double MaxOutputRate = 30.5;
constexpr double MaxH264OutputRate = 60.5;
// What a source without a usable rate is read at.
constexpr AVRational FallbackRate{25, 1};

// A source that ends this much before its stated length was cut short: a
// second, or a tenth of the length, which containers state loosely.
constexpr int64_t TruncationSlackUs = 1'000'000;
constexpr int64_t TruncationShare = 10;
// A source that ends more than this before the end of an asked cut cannot
// give the cut.
constexpr int64_t CutEndSlackUs = 500'000;
// Against a source that states no length, the asked end is all there is to
// measure by; the program asks up to a hundredth more than the whole file,
// so such a cut gets this share of its end as slack too.
constexpr int64_t UnstatedCutShare = 50;

// The stream's own frame rate, as far as it can be told.
AVRational StreamRate(const AVStream* video) {
    const auto usable = [](AVRational r) { return r.num > 0 && r.den > 0 && av_q2d(r) <= MaxSourceRate; };
    AVRational rate = video->avg_frame_rate;
    if (!usable(rate)) rate = video->r_frame_rate;
    if (!usable(rate) || av_q2d(rate) < MinSourceRate) return FallbackRate;
    return rate;
}

AVRational SourceRate(const AVStream* video, double maxOutputRate) {
    AVRational rate = StreamRate(video);
    while (av_q2d(rate) > maxOutputRate) rate = av_mul_q(rate, {1, 2});
    return TidyFrameRate(av_q2d(rate));
}

// A conversion's share of the work of all its reads of the source, for
// the progress its status lines tell: the caller's bar covers them as one.
// Measuring the sound reads the source without decoding its picture; a
// first pass decodes it and encodes fast.
constexpr double MeasureWeight = 0.08;
constexpr double FirstPassWeight = 0.5;
// MPEG-4 Part 2 and H.263 at their coarsest quantiser (31) can spend no
// less: a first pass whose pictures were at least this coarse on average
// found the picture's floor, and the second allows this much above it.
constexpr double FloorQuantiser = 29;
constexpr double OverFloorShare = 1.05;
// A picture that lasts less than a tenth of the cut is a still.
constexpr double StillShare = 10;

// The source's bytes, read again by each read of a conversion.
class BorrowedData final : public SourceData {
public:
    explicit BorrowedData(SourceData& data) : data_(data) {}
    const std::string& name() const override { return data_.name(); }
    int64_t size() const override { return data_.size(); }
    int readAt(int64_t offset, uint8_t* into, int count) override {
        return data_.readAt(offset, into, count);
    }

private:
    SourceData& data_;
};

// What one read of the source does.
struct ReadPlan {
    bool measureSound = false;  // only the sound, measured for its loudness
    bool throughCodec = false;  // measured as encoded and decoded again
    LoudnessGain gain;          // for the sound
    int videoPass = 0;          // 1: the first of two passes, nothing written; 2: the second
    PassStatistics* statistics = nullptr;
    std::optional<int64_t> soundBytes;  // counted by the first pass
    std::optional<FloorFit> picture;    // chosen by the first pass
    // The first pass's picture was a still, shown for the cut: the quality
    // level's bitrate, a rate over moving pictures, does not hold it back.
    bool still = false;
    // What the second pass's bitrate is multiplied by: the first pass's
    // picture was shorter than the cut (a still), or its encoder spent
    // more or less than it was given.
    double videoScale = 1;
    // MPEG-4 Part 2 and H.263: the floors' model raised by what the first
    // pass found the picture takes at the encoder's coarsest; the second
    // pass then chooses its picture afresh.
    double floorScale = 1;
    double progressFrom = 0, progressShare = 1;
};

std::vector<KeptFile> KeptFiles(const ConversionSource& input) {
    std::vector<KeptFile> kept{{input.data->name(), "the source itself"}};
    if (!input.scriptPath.empty()) kept.push_back({input.scriptPath, "the script that names the source"});
    return kept;
}

// Everything shared by the threads of one read of the source.
class Run {
public:
    Run(EncodeOptions options, const ConversionSource& input, std::function<void(const std::string&)> status,
        OutputFile& output, ReadPlan plan)
        : options_(std::move(options)),
          status_(std::move(status)),
          plan_(std::move(plan)),
          output_(output),
          source_(std::make_unique<BorrowedData>(*input.data), abort_) {
        progress_.sourceUs = options_.startUs;
        const int64_t stated = source_.statedDurationUs();
        if (stated >= 0 && options_.startUs >= stated)
            throw EncodeError("the start time lies beyond the end of the source (" + SecondsText(stated) +
                              " s long)");
        // Positioning may reopen the source, so the streams are taken after it.
        source_.seekBefore(options_.startUs);
        const int64_t offsetUs = source_.originUs() + options_.startUs;
        cutUs_ = cutLengthUs(stated);
        AVStream* video = plan_.measureSound ? nullptr : source_.video();
        if (video) {
            VideoSettings v;
            v.width = options_.width;
            v.height = options_.height;
            v.aspect = options_.aspect;
            v.h264 = options_.h264;
            if (v.h264) {
                const AVCodecParameters* in = video->codecpar;
                const FrameSize frame =
                    FitInBox(options_.width, options_.height, in->width > 0 ? in->width : options_.width,
                             in->height > 0 ? in->height : options_.height, ShownPixelAspect(video),
                             SwapsSides(DisplayTurn(video)));
                v.width = frame.width;
                v.height = frame.height;
            }
            v.readRate = input.readRate;
            v.streamRate = StreamRate(video);
            v.rate = options_.frameRate.value_or(
                input.readRate ? *input.readRate
                               : SourceRate(video, v.h264 ? MaxH264OutputRate : MaxOutputRate));
            // The AMR-NB lines name no video codec: H.263 where its frame sizes allow.
            v.h263 = options_.audioCodec == AudioCodec::AmrNb && !options_.videoCodecGiven &&
                     IsH263Size(options_.width, options_.height);
            picture_ = fitPicture(v);
            v.width = picture_.width;
            v.height = picture_.height;
            if (picture_.lowered) v.rate = TidyFrameRate(picture_.framesPerSecond);
            v.kbps = picture_.kbps;
            v.pass = plan_.videoPass;
            v.statistics = plan_.statistics;
            v.offsetUs = offsetUs;
            if (options_.durationUs)
                v.maxFrames = std::max<int64_t>(1, av_rescale_q_rnd(*options_.durationUs, Microseconds,
                                                                    av_inv_q(v.rate), AV_ROUND_NEAR_INF));
            frameRate_ = v.rate;
            video_ = std::make_unique<VideoPipeline>(video, v, output_, progress_);
            videoQueue_ = std::make_unique<PacketQueue>(VideoQueuePackets, VideoQueueBytes);
        }
        if (!source_.video() && !plan_.measureSound) {
            VideoSettings none;
            none.rate = {0, 1};
            fitPicture(none);
        }
        if (AVStream* audio = source_.audio()) {
            AudioSettings a;
            a.codec = options_.audioCodec;
            a.kbps = options_.audioKbps;
            a.sampleRate = options_.sampleRate;
            a.channels = options_.channels;
            a.volumePercent = options_.volumePercent;
            a.offsetUs = offsetUs;
            a.durationUs = options_.durationUs.value_or(-1);
            a.startUs = options_.startUs;
            a.statedUs = stated;
            a.measureLoudness = plan_.measureSound && !plan_.throughCodec;
            a.measureEncoded = plan_.throughCodec;
            a.gain = plan_.gain;
            a.countOnly = plan_.videoPass == 1;
            audio_ = std::make_unique<AudioPipeline>(audio, a, output_, progress_);
            audioQueue_ = std::make_unique<PacketQueue>(AudioQueuePackets, AudioQueueBytes);
        }
    }

    bool hasVideo() const { return video_ != nullptr; }
    // The picture lasts a small part of the cut: a still (one or a few
    // frames) shown over the sound.
    bool pictureIsStill() const {
        if (!video_ || !cutUs_ || video_->framesMade() == 0) return false;
        const double pictureSeconds = static_cast<double>(video_->framesMade()) / av_q2d(frameRate_);
        return pictureSeconds * StillShare < static_cast<double>(*cutUs_) / 1e6;
    }
    bool hasSound() const { return audio_ != nullptr; }
    int64_t soundBytes() const { return audio_ ? audio_->bytesMade() : 0; }
    const LoudnessFigures& loudness() const { return audio_->loudness(); }
    const FloorFit& picture() const { return picture_; }
    // MPEG-4 Part 2 and H.263: what the floor of this picture is, measured
    // against the model, when this pass found its encoder at its coarsest
    // and spending more than the picture's share of the size; 1 otherwise.
    double measuredFloorScale(double videoScale) const {
        if (options_.h264 || !cutUs_ || !video_ || video_->framesMade() == 0) return 1;
        const double seconds = static_cast<double>(video_->framesMade()) / av_q2d(frameRate_);
        const double madeKbps = static_cast<double>(video_->bytesMade()) * 8 / seconds / 1000;
        if (video_->meanQuantiser() < FloorQuantiser || madeKbps <= picture_.kbps * videoScale) return 1;
        return std::max(1.0, madeKbps * OverFloorShare /
                                 FloorVideoKbps(picture_.width, picture_.height, picture_.framesPerSecond));
    }

    // What the second of two passes multiplies this one's bitrate by: for
    // libx264, whose second pass holds the average over the picture, the
    // cut's length over the picture's; for MPEG-4 Part 2 and H.263, whose
    // one-pass rate control misses by about a share of its rate, what the
    // picture was given over what it took.
    double videoScale() const {
        if (!cutUs_ || !video_ || video_->framesMade() == 0) return 1;
        const double cutSeconds = static_cast<double>(*cutUs_) / 1e6;
        if (options_.h264)
            return cutSeconds / (static_cast<double>(video_->framesMade()) / av_q2d(frameRate_));
        return picture_.kbps * 1000.0 / 8 * cutSeconds /
               static_cast<double>(std::max<int64_t>(1, video_->bytesMade()));
    }

    // Reads the source once. Only the last read writes the output.
    void convert() {
        const bool writes = !plan_.measureSound && plan_.videoPass != 1;
        if (writes) output_.begin(options_.h264);
        std::vector<std::thread> threads;
        threads.emplace_back([this] { guarded([this] { demux(); }); });
        if (video_) threads.emplace_back([this] { guarded([this] { video_->run(*videoQueue_); }); });
        if (audio_) threads.emplace_back([this] { guarded([this] { audio_->run(*audioQueue_); }); });
        watch(threads.size());
        for (std::thread& t : threads) t.join();
        if (!failure_.empty()) throw EncodeError(failure_);
        checkSomethingMade();
        if (!writes) {
            // A first pass may end between two ticks of the status: the
            // caller still learns how far the work has come.
            if (plan_.videoPass == 1 && !abort_) status_(StatusLine(figures(), false));
            return;
        }
        output_.end();
        checkFit();
        verifyOutput();
        output_.commit();
        status_(StatusLine(figures(), true));
    }

    // The damage a stage reported, with the source's name and where reading stood.
    std::string damageText(const SourceDamage& damage) const {
        return SourceDamageText(source_.name(), progress_.sourceUs, damage.what());
    }

private:
    template <class Body>
    void guarded(Body body) {
        try {
            body();
        } catch (const SourceDamage& e) {
            fail(damageText(e));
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

    // The queue of the stream at `index`, or none for a stream not converted.
    PacketQueue* queueOf(int index) const {
        const AVStream* stream = source_.format()->streams[index];
        return stream == source_.video()   ? videoQueue_.get()
               : stream == source_.audio() ? audioQueue_.get()
                                           : nullptr;
    }

    // Passes on the packets the timestamp repair held back and has now settled.
    void passSettled(TimestampRepair& repair) {
        while (Packet settled = repair.takeSettled()) {
            progress_.sourceUs = repair.reachedUs();
            PacketQueue* queue = queueOf(settled->stream_index);
            queue->push(std::move(settled));
        }
    }

    void demux() {
        const AVStream* video = source_.video();
        const AVStream* audio = source_.audio();
        TimestampRepair repair(source_.originUs(), source_.statedDurationUs(), source_.readFromUs());
        for (const AVStream* stream : {video, audio})
            if (stream) repair.watch(stream->index, stream->time_base);
        int ended = 0;
        Packet packet = NewPacket();
        while (!abort_) {
            const bool videoWanted = videoQueue_ && !videoQueue_->closed();
            const bool audioWanted = audioQueue_ && !audioQueue_->closed();
            if (!videoWanted && !audioWanted) break;
            const int read = source_.read(packet.get());
            if (read == AVERROR(EAGAIN)) {
                std::this_thread::sleep_for(ReadRetryDelay);
                continue;
            }
            // A read error is where the readable part of the source ends;
            // whether that is too early is judged below.
            if (read < 0) {
                ended = read;
                break;
            }
            ++progress_.heartbeat;
            PacketQueue* queue = queueOf(packet->stream_index);
            const TimestampRepair::Verdict verdict =
                queue ? repair.repair(packet.get()) : TimestampRepair::Verdict::Dropped;
            passSettled(repair);
            if (verdict == TimestampRepair::Verdict::Held) continue;
            if (verdict == TimestampRepair::Verdict::Dropped) {
                av_packet_unref(packet.get());
                continue;
            }
            progress_.sourceUs = repair.reachedUs();
            queue->push(std::move(packet));
            packet = NewPacket();
        }
        if (!abort_) {
            repair.finish();
            passSettled(repair);
        }
        if (videoQueue_) videoQueue_->finish();
        if (audioQueue_) audioQueue_->finish();
        if (ended < 0 && !abort_) checkWholeSourceRead(ended, repair.reachedUs());
    }

    // Reading ended at `reachedUs` with `error`: refuses a source that ends
    // before the end of the asked cut or, without one, before its stated
    // length. A cut that reaches past the stated length (the program asks a
    // little more than the whole file when the end handle is at the far
    // right) is measured against that length, so a whole source is no
    // truncated one. Without a stated length the asked end is measured with
    // a slack that grows with it.
    void checkWholeSourceRead(int error, int64_t reachedUs) const {
        const int64_t stated = source_.statesItsLength() ? source_.statedDurationUs() : -1;
        const auto loose = [](int64_t lengthUs) {
            return std::max(TruncationSlackUs, lengthUs / TruncationShare);
        };
        int64_t shortBy = 0;
        std::string wanted;
        std::string unreached = "the start time";
        const std::optional<int64_t> cutEnd =
            options_.durationUs ? std::optional(options_.startUs + *options_.durationUs) : std::nullopt;
        if (cutEnd && (stated <= 0 || *cutEnd < stated)) {
            const int64_t slack = CutEndSlackUs + (stated > 0 ? 0 : *cutEnd / UnstatedCutShare);
            shortBy = *cutEnd - slack - reachedUs;
            wanted = ", before the end of the cut at " + SecondsText(*cutEnd) + " s";
            if (options_.startUs < reachedUs)
                unreached = "the end of the cut at " + SecondsText(*cutEnd) + " s";
        } else if (stated > 0) {
            shortBy = stated - loose(stated) - reachedUs;
            wanted = " of its " + SecondsText(stated) + " s";
        }
        if (shortBy > 0) {
            if (error != AVERROR_EOF && !source_.readToTheEnd()) throw SourceDamage(AvErrorText(error));
            // Without a stated length, the end that was read is all there is:
            // nothing says that more was meant to follow.
            if (stated <= 0)
                throw EncodeError(unreached + " lies beyond the end of " + source_.name() + " (" +
                                  SecondsText(reachedUs) + " s long)");
            throw EncodeError("the source ends after " + SecondsText(reachedUs) + " s" + wanted + ": " +
                              source_.name() + " is truncated or damaged");
        }
        // Without a stated length only the bytes tell how much there is: a
        // read that ended well short of their end (a damaged size sent the
        // demuxer past the rest) read part of the source.
        if (stated <= 0 && source_.readStoppedShort())
            throw SourceDamage("reading ended at byte " + std::to_string(source_.bytesReached()) + " of " +
                               std::to_string(source_.size()));
    }

    // Prints the status line twice a second until all threads are done, and
    // gives up when they stop making progress through the source.
    void watch(size_t threadCount) {
        auto lastBeat = progress_.heartbeat.load();
        auto lastChange = Clock::now();
        std::optional<Clock::time_point> windDownSince;
        auto nextStatus = Clock::now() + StatusInterval;
        std::unique_lock lock(doneMutex_);
        while (threadsDone_ < threadCount) {
            doneChanged_.wait_until(lock, nextStatus);
            if (threadsDone_ >= threadCount) break;
            const std::string failure = failure_;
            lock.unlock();
            if (abort_ && !windDownSince) windDownSince = Clock::now();
            if (windDownSince && Clock::now() - *windDownSince > WindDownLimit) Abandon(failure);
            const auto beat = progress_.heartbeat.load();
            if (beat != lastBeat) {
                lastBeat = beat;
                lastChange = Clock::now();
            } else if (Clock::now() - lastChange > StallLimit) {
                Abandon("no progress through the source " + source_.name() + " for " +
                        std::to_string(StallLimit.count()) + " seconds, giving up");
            }
            // A thread that ends wakes us early; the status keeps its pace.
            if (Clock::now() >= nextStatus) {
                nextStatus = Clock::now() + StatusInterval;
                if (!abort_) status_(StatusLine(figures(), false));
            }
            lock.lock();
        }
    }

    StatusFigures figures() const {
        StatusFigures f;
        f.hasVideo = video_ != nullptr;
        f.frames = progress_.videoFrames;
        f.quality = static_cast<double>(progress_.videoQualityX10) / 10.0;
        f.bytes = output_.bytesWritten();
        // The output is as long as its longer stream: a picture may end long
        // before the sound.
        const double videoSeconds = video_ ? static_cast<double>(f.frames) / av_q2d(frameRate_) : 0.0;
        const double audioSeconds =
            audio_ ? static_cast<double>(progress_.audioSamples) / options_.sampleRate : 0.0;
        f.seconds = std::max(videoSeconds, audioSeconds);
        if (cutUs_) {
            const double cutSeconds = static_cast<double>(*cutUs_) / 1e6;
            f.seconds =
                plan_.progressFrom * cutSeconds + plan_.progressShare * std::min(f.seconds, cutSeconds);
        }
        return f;
    }

    // The cut's length, where the options and the source tell it.
    std::optional<int64_t> cutLengthUs(int64_t statedUs) const {
        std::optional<int64_t> lengthUs = options_.durationUs;
        if (statedUs > 0 && (!lengthUs || options_.startUs + *lengthUs > statedUs))
            lengthUs = statedUs - options_.startUs;
        if (lengthUs && *lengthUs <= 0) return std::nullopt;
        return lengthUs;
    }

    void note(const std::string& line) const { status_(line + "\n"); }

    // The picture's size, rate and bitrate: as asked, or with -fit the
    // bitrate that fills the size over the cut's length, at most the asked
    // one. MPEG-4 Part 2 and H.263 cannot go below a floor, so for them the
    // picture is made slower or smaller first where the bitrate would not
    // clear it. What cannot fit is refused here, before anything is encoded.
    FloorFit fitPicture(const VideoSettings& v) const {
        const double rate = v.rate.den > 0 ? av_q2d(v.rate) : 0;
        FloorFit asked{v.width, v.height, rate, options_.videoKbps, false};
        if (!options_.fitBytes) return asked;
        if (!cutUs_) throw EncodeError("the source states no length, so it cannot be fitted into a size");
        FitRequest request;
        request.bytes = *options_.fitBytes;
        if (options_.fitAim) request.aim = *options_.fitAim;
        request.lengthUs = *cutUs_;
        if (source_.audio()) {
            const bool amr = options_.audioCodec == AudioCodec::AmrNb;
            request.audioBitsPerSecond =
                amr ? NearestAmrBitrate(options_.audioKbps) : options_.audioKbps * 1000LL;
            // AMR-NB frames last 20 ms; AAC frames 1024 samples.
            request.audioPacketsPerSecond = amr ? 50.0 : options_.sampleRate / 1024.0;
        }
        request.soundBytes = plan_.soundBytes;
        request.videoFramesPerSecond = rate;
        request.askedVideoKbps = options_.videoKbps;
        if (plan_.picture && plan_.floorScale <= 1) {
            // The second pass keeps the first one's picture, frame for frame.
            FloorFit kept = *plan_.picture;
            request.videoFramesPerSecond = kept.framesPerSecond;
            const int most = plan_.still ? std::numeric_limits<int>::max() / 1000 : options_.videoKbps;
            request.askedVideoKbps = most;
            kept.capped = FitVideoKbps(request) >= most;
            kept.kbps = static_cast<int>(std::min<double>(most, FitVideoKbps(request) * plan_.videoScale));
            return kept;
        }
        if (v.h264 || rate <= 0) {
            asked.kbps = FitVideoKbps(request);
            return asked;
        }
        const FloorFit fitted = FitAboveFloor(request, v.width, v.height, v.h263, plan_.floorScale);
        const bool changed = !plan_.picture || plan_.picture->width != fitted.width ||
                             plan_.picture->framesPerSecond != fitted.framesPerSecond;
        if (fitted.lowered && changed)
            note("fit: " + MegabytesText(request.bytes) + " holds " + LengthText(request.lengthUs) + " at " +
                 std::to_string(fitted.width) + "x" + std::to_string(fitted.height) + " and " +
                 RateText(fitted.framesPerSecond) + " frames a second, not at the asked " +
                 std::to_string(v.width) + "x" + std::to_string(v.height) + " and " + RateText(rate));
        return fitted;
    }

    // The rate control holds its average closely, not exactly: an output that
    // still came out over the size is no fit, and is not passed off as one.
    void checkFit() const {
        if (!options_.fitBytes) return;
        const int64_t bytes = output_.bytesWritten();
        const int64_t asked = *options_.fitBytes;
        if (bytes > asked)
            throw EncodeError("the output came to " + std::to_string(bytes) + " bytes, more than the " +
                              MegabytesText(asked) + " asked" +
                              (plan_.videoPass == 2 ? ", after two passes" : ""));
        const std::string share =
            std::to_string(bytes * 100 / asked) + " % of the " + MegabytesText(asked) + " asked";
        if (plan_.still && bytes < asked * FitLeast)
            note("fit: the picture is a still, and the encoder spends " +
                 std::to_string(video_->bytesMade()) + " bytes on it, all it takes; the output came to " +
                 share);
        else if (video_ && !plan_.still && (picture_.capped || picture_.kbps >= options_.videoKbps))
            note("fit: the quality level's " + std::to_string(options_.videoKbps) +
                 " kbit/s is all the picture takes; the output came to " + share);
        else
            note("fit: the output came to " + share);
    }

    // Every stream of the output must hold something: a player (and our own
    // check of the output) passes over an empty one.
    void checkSomethingMade() const {
        const bool noPicture = video_ && video_->framesMade() == 0;
        const bool noSound = audio_ && audio_->samplesMade() == 0;
        if (!noPicture && !noSound) return;
        if (options_.startUs > 0) {
            if ((!video_ || noPicture) && (!audio_ || noSound))
                throw EncodeError("nothing to convert: the start time lies beyond the end of the source");
            throw EncodeError(std::string("the source's ") + (noPicture ? "picture" : "sound") +
                              " ends before the start time");
        }
        // Where decoding began is where it broke.
        throw EncodeError(
            SourceDamageText(source_.name(), options_.startUs,
                             noPicture ? "no picture could be decoded" : "no sound could be decoded"));
    }

    void verifyOutput() const {
        FormatInput check;
        av::Dictionary settings = av::Settings({{"protocol_whitelist", "file"}});
        const std::string url = "file:" + output_.temporaryPath();
        const int opened = avformat_open_input(av::InOut(check), url.c_str(), nullptr, av::InOut(settings));
        if (opened < 0 || avformat_find_stream_info(check.get(), nullptr) < 0 ||
            check->nb_streams != static_cast<unsigned>((video_ ? 1 : 0) + (audio_ ? 1 : 0)))
            throw EncodeError("the output " + options_.output + " cannot be read back");
    }

    EncodeOptions options_;
    std::function<void(const std::string&)> status_;
    ReadPlan plan_;
    std::atomic<bool> abort_{false};
    OutputFile& output_;
    SourceFile source_;
    ProgressCounters progress_;
    AVRational frameRate_{15, 1};
    std::optional<int64_t> cutUs_;
    FloorFit picture_;
    std::unique_ptr<VideoPipeline> video_;
    std::unique_ptr<AudioPipeline> audio_;
    std::unique_ptr<PacketQueue> videoQueue_;
    std::unique_ptr<PacketQueue> audioQueue_;
    std::mutex doneMutex_;
    std::condition_variable doneChanged_;
    size_t threadsDone_ = 0;
    std::string failure_;
};

// The reads of the source a conversion takes: with -loudness the sound is
// measured first; with -fit a picture is always encoded in two passes, the
// first writing nothing and counting the sound's bytes. Always two passes
// rather than a second try only when the first missed: a try that may or
// may not follow makes neither its cost nor the progress bar known in
// advance. libx264's first pass is fast and its statistics make the second
// land on the average; MPEG-4 Part 2 and H.263 encode the first pass
// plainly and the second corrects the bitrate by what it measured.
void ConvertReads(const EncodeOptions& options, const ConversionSource& source,
                  const std::function<void(const std::string&)>& status, OutputFile& output) {
    // AMR-NB, a speech codec, gives back noise and music quieter than it
    // took them: its sound is measured once more through it, at the gain
    // the first measure chose, and the gain corrected once. (The codec's
    // loss hardly depends on the level, so once is enough.) At 8 kHz mono
    // that read is cheap.
    const bool throughCodec = options.loudnessLufs && options.audioCodec == AudioCodec::AmrNb;
    const double measureWeight = options.loudnessLufs ? MeasureWeight * (throughCodec ? 2 : 1) : 0;
    const double firstWeight = options.fitBytes ? FirstPassWeight : 0;
    const double whole = measureWeight + firstWeight + 1;
    ReadPlan plan;
    if (options.loudnessLufs) {
        ReadPlan measure;
        measure.measureSound = true;
        measure.progressShare = (throughCodec ? measureWeight / 2 : measureWeight) / whole;
        Run run(options, source, status, output, measure);
        if (run.hasSound()) {
            run.convert();
            plan.gain = GainFor(run.loudness(), *options.loudnessLufs);
            status(plan.gain.note + "\n");
        }
    }
    if (throughCodec && plan.gain.measured) {
        ReadPlan hear;
        hear.measureSound = true;
        hear.throughCodec = true;
        hear.gain = plan.gain;
        hear.progressFrom = measureWeight / 2 / whole;
        hear.progressShare = measureWeight / 2 / whole;
        Run run(options, source, status, output, hear);
        run.convert();
        plan.gain = CorrectedGain(plan.gain, run.loudness(), *options.loudnessLufs);
        status(plan.gain.note + "\n");
    }
    PassStatistics statistics;
    if (options.fitBytes) {
        ReadPlan first = plan;
        first.videoPass = 1;
        first.statistics = &statistics;
        first.progressFrom = measureWeight / whole;
        first.progressShare = firstWeight / whole;
        Run run(options, source, status, output, first);
        if (run.hasVideo()) {
            run.convert();
            plan.videoPass = 2;
            plan.statistics = &statistics;
            plan.picture = run.picture();
            plan.still = run.pictureIsStill();
            plan.videoScale = run.videoScale();
            plan.floorScale = run.measuredFloorScale(plan.videoScale);
            if (run.hasSound()) plan.soundBytes = run.soundBytes();
        }
    }
    plan.progressFrom = (measureWeight + firstWeight) / whole;
    plan.progressShare = 1 / whole;
    Run run(options, source, status, output, plan);
    run.convert();
}

}  // namespace

void Convert(const EncodeOptions& options, ConversionSource source,
             const std::function<void(const std::string&)>& status) {
    const std::string name = source.data->name();
    try {
        OutputFile output(options.output, options.container, options.overwrite, KeptFiles(source));
        ConvertReads(options, source, status, output);
    } catch (const SourceDamage& damage) {
        // Found before reading began: at the start of the conversion.
        throw EncodeError(SourceDamageText(name, options.startUs, damage.what()));
    }
}

int EncoderMain(const std::string& program, bool readsScript, const std::vector<std::string>& args) {
    // A caller that stops reading must not kill us halfway through a file,
    // and neither must a file size limit: both become write errors.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    AnswerStopSignals(program);
    std::string reason;
    try {
        const EncodeOptions options = ParseOptions(args);
        ConversionSource source;
        std::string sourcePath = options.input;
        if (readsScript) {
            const AvsSource script = ReadAvsScript(options.input);
            sourcePath = script.path;
            source.readRate = script.rate;
            source.scriptPath = options.input;
        }
        source.data = OpenSourceFile(sourcePath);
        Convert(options, std::move(source), [](const std::string& line) { WriteStderr(line); });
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
