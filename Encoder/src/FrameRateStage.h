#pragma once
// Turns decoded frames with their own timestamps into a constant-rate
// sequence: output slot n (at n / rate seconds) shows the frame that is on
// screen at that instant, so the first slot of a trim shows the frame at the
// trim start. Frames are dropped or repeated as the rates demand, and the
// first frame fills any slots before it.
#include "Av.h"

#include <cstdint>
#include <functional>

namespace enc {

class FrameRateStage {
public:
    // `repeat` tells that the frame is the one given for the previous slot.
    using Sink = std::function<void(const AVFrame* frame, int64_t slot, bool repeat)>;

    // Frame times are in `timeBase`, counted from the wanted first slot (so
    // they may be negative). `maxSlots` < 0 means no limit.
    FrameRateStage(AVRational timeBase, AVRational rate, int64_t maxSlots, Sink sink);

    // Takes one frame; its best-effort timestamp is its time. Returns false
    // once every wanted slot is filled.
    bool push(const AVFrame* frame);

    // The source has ended: the last frame fills the slots its duration
    // covers (one slot when its duration is unknown), and the first slot
    // when it ended before it.
    void finish();

    // Whether a frame at `time` lasting `duration` (until the next frame) would
    // fill any slot.
    bool wouldShow(int64_t time, int64_t duration) const;

    bool full() const { return maxSlots_ >= 0 && next_ >= maxSlots_; }
    int64_t slotsFilled() const { return next_; }

private:
    int64_t slotOf(int64_t time) const;
    void emitHeldUntil(int64_t slot);

    AVRational timeBase_;
    AVRational slotBase_;
    int64_t tolerance_;  // one millisecond in timeBase_
    int64_t maxSlots_;
    Sink sink_;
    Frame held_;
    int64_t heldTime_ = 0;
    int64_t heldDuration_ = 0;
    bool heldGiven_ = false;
    int64_t next_ = 0;
    int64_t lastTime_ = AV_NOPTS_VALUE;
};

}  // namespace enc
