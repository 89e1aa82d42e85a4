#pragma once
// Decode → constant frame rate → shrink and scale → colours → turn, fit and
// pad → encode, on one thread, for the picture of the source.
#include "Av.h"
#include "ColourStage.h"
#include "FrameRateStage.h"
#include "PictureFit.h"
#include "PictureShrink.h"
#include "PictureTurn.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace enc {

class OutputFile;
class PacketQueue;
class PassStatistics;
struct ProgressCounters;

struct VideoSettings {
    int width = 0, height = 0;
    std::optional<AVRational> aspect;    // display aspect of the output; none: square pixels
    AVRational rate{15, 1};              // output frames per second
    std::optional<AVRational> readRate;  // the source is first read at this constant rate
    AVRational streamRate{25, 1};        // the source's own; pictures without a time are counted at it
    int kbps = 512;
    bool h263 = false;       // otherwise MPEG-4 Part 2
    bool h264 = false;       // H.264 (libx264); width and height are then the picture's own
    int64_t offsetUs = 0;    // source time of the first output frame
    int64_t maxFrames = -1;  // < 0: until the source ends
    // Of two passes, the first (1) writes nothing (libx264 keeps its
    // statistics in `statistics`); the second (2) is the output (libx264
    // spends the bits by them).
    int pass = 0;
    PassStatistics* statistics = nullptr;
};

class VideoPipeline {
public:
    // Opens the decoder and the encoder and adds the output stream.
    VideoPipeline(AVStream* source, const VideoSettings& settings, OutputFile& output,
                  ProgressCounters& progress);
    ~VideoPipeline();

    // The thread's work: every packet of `queue` until it ends or every wanted
    // frame is made. Throws EncodeError.
    void run(PacketQueue& queue);

    int64_t framesMade() const { return framesMade_; }
    // The encoded picture's bytes, written or, in a first pass, counted.
    int64_t bytesMade() const { return bytesMade_; }
    // The quantiser of the pictures made, on average; 0 when none told it.
    double meanQuantiser() const { return quantisedFrames_ ? quantiserSum_ / quantisedFrames_ : 0; }

private:
    // libx264's first pass: its pictures are never seen and only tell the
    // second pass where the bits go, so they are decoded and scaled quickly.
    bool quickFirstPass() const { return settings_.h264 && settings_.pass == 1; }
    bool neverShown(const AVPacket* packet) const;
    void onDecoded(AVFrame* frame);
    void onSlot(const AVFrame* frame, int64_t slot, bool repeat);
    void scale(const AVFrame* frame, AVFrame* picture);
    void encode(const AVFrame* picture);
    void deliver(AVPacket* packet);
    void openEncoder();

    AVStream* source_;
    VideoSettings settings_;
    OutputFile& output_;
    ProgressCounters& progress_;
    CodecContext decoder_;
    CodecContext encoder_;
    AVStream* stream_ = nullptr;
    std::unique_ptr<FrameRateStage> readStage_;  // mxenc's constant read rate
    std::unique_ptr<FrameRateStage> outputStage_;
    Frame decoded_ = NewFrame();
    Frame slotFrame_ = NewFrame();
    Frame lastPicture_;
    Packet encoded_ = NewPacket();
    Scaler scaler_;
    PictureShrink shrink_;  // before the scaler, for pictures scaled down hard
    Frame shrunk_;          // its result, when it is used
    int shrinkFactor_ = 1;
    int turn_ = 0;  // clockwise degrees the source's pictures are shown turned by
    Frame scaled_;  // the scaled picture, when it is converted or turned before it is placed
    SourceColours colours_;
    AVColorSpace outputMatrix_ = AVCOL_SPC_BT709;
    std::unique_ptr<ColourStage> colourStage_;  // HDR and BT.2020 sources
    Frame coloured_ = NewFrame();               // its result
    PictureLayout layout_;
    int scalerWidth_ = 0, scalerHeight_ = 0, scalerFormat_ = -1;
    AVRational scalerAspect_{0, 1};
    int64_t offset_ = 0;         // offsetUs in the source stream's time base
    int64_t untimedNext_ = 0;    // where a picture without a time goes, in that time base
    int64_t untimedStep_ = 1;    // one picture at the stream's rate, in that time base
    int nalLengthSize_ = 0;      // H.264 in "avcC" form: unshown pictures may be skipped
    int64_t frameDuration_ = 0;  // of a constant-rate source, in its time base
    int64_t framesMade_ = 0;
    int64_t bytesMade_ = 0;
    double quantiserSum_ = 0;
    int64_t quantisedFrames_ = 0;
};

}  // namespace enc
