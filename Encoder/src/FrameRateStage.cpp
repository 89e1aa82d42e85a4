#include "FrameRateStage.h"

#include <algorithm>
#include <utility>

namespace enc {

FrameRateStage::FrameRateStage(AVRational timeBase, AVRational rate, int64_t maxSlots, Sink sink)
    : timeBase_(timeBase),
      slotBase_(av_inv_q(rate)),
      tolerance_(av_rescale_q(1000, AVRational{1, 1000000}, timeBase)),
      maxSlots_(maxSlots),
      sink_(std::move(sink)) {}

int64_t FrameRateStage::slotOf(int64_t time) const {
    // The first slot whose instant finds the frame on screen: ceil(time x rate),
    // with a millisecond of slack for containers that round times to it.
    return av_rescale_q_rnd(time - tolerance_, timeBase_, slotBase_,
                            static_cast<AVRounding>(AV_ROUND_UP | AV_ROUND_PASS_MINMAX));
}

void FrameRateStage::emitHeldUntil(int64_t slot) {
    while (held_ && next_ < slot && !full()) {
        sink_(held_.get(), next_, heldGiven_);
        heldGiven_ = true;
        ++next_;
    }
}

bool FrameRateStage::wouldShow(int64_t time, int64_t duration) const {
    int64_t end = slotOf(time + duration);
    if (maxSlots_ >= 0) end = std::min(end, maxSlots_);
    return end > std::max<int64_t>(slotOf(time), std::max<int64_t>(next_, 0));
}

bool FrameRateStage::push(const AVFrame* frame) {
    if (full()) return false;
    int64_t time = frame->best_effort_timestamp;
    // A frame without a time follows the one before it.
    if (time == AV_NOPTS_VALUE)
        time = lastTime_ == AV_NOPTS_VALUE ? 0 : lastTime_ + std::max<int64_t>(heldDuration_, 1);
    lastTime_ = time;
    const int64_t slot = slotOf(time);
    if (!held_) {
        held_ = NewFrame();
    } else {
        emitHeldUntil(slot);
        if (full()) return false;
        av_frame_unref(held_.get());
    }
    if (av_frame_ref(held_.get(), frame) < 0) throw std::bad_alloc();
    heldTime_ = time;
    heldDuration_ = frame->pkt_duration;
    heldGiven_ = false;
    // The first frame also stands in for every slot before it.
    emitHeldUntil(slot);
    return !full();
}

void FrameRateStage::finish() {
    if (!held_) return;
    // Without a known duration the last frame lasts one slot.
    int64_t end = slotOf(heldTime_ + std::max<int64_t>(heldDuration_, 0));
    if (heldDuration_ <= 0) end = std::max(end, slotOf(heldTime_) + 1);
    // The last picture stays on screen once its stream ends, as players hold
    // it: a cut that starts after it (a song with its cover) still shows it.
    end = std::max<int64_t>(end, 1);
    emitHeldUntil(end);
    held_.reset();
}

}  // namespace enc
