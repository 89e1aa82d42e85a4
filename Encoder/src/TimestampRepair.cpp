#include "TimestampRepair.h"

#include <algorithm>
#include <cstdlib>

namespace enc {
namespace {

// Timestamps beyond about 35 years are not times at all, and keeping away
// from the int64 range keeps every sum below exact.
constexpr int64_t PlausibleUs = int64_t{1} << 50;

bool Near(int64_t a, int64_t b, int64_t limit) {
    return std::llabs(a - b) <= limit;
}

}  // namespace

TimestampRepair::TimestampRepair(int64_t originUs, int64_t statedUs, int64_t readFromUs)
    : originUs_(std::llabs(originUs) < PlausibleUs ? originUs : 0),
      statedUs_(statedUs > 0 && statedUs < PlausibleUs ? statedUs : -1),
      readFromUs_(std::llabs(readFromUs) < PlausibleUs ? readFromUs : 0) {}

void TimestampRepair::watch(int index, AVRational timeBase) {
    for (Stream& s : streams_) {
        if (s.index >= 0) continue;
        s.index = index;
        s.timeBase = timeBase.num > 0 && timeBase.den > 0 ? timeBase : AVRational{1, AV_TIME_BASE};
        return;
    }
}

int64_t TimestampRepair::microseconds(const Stream& stream, int64_t ts) const {
    const int64_t us = av_rescale_q(ts, stream.timeBase, Microseconds);
    if (us == INT64_MIN || std::llabs(us) >= PlausibleUs) return INT64_MIN;
    return us - originUs_;
}

int64_t TimestampRepair::streamTime(const Stream& stream, int64_t us) const {
    return av_rescale_q(us + originUs_, Microseconds, stream.timeBase);
}

bool TimestampRepair::damaged(const Stream& stream, const Stream* other, int64_t t) const {
    if (t == INT64_MIN) return true;
    const bool otherNear = other && other->seen && Near(t, other->dueUs, JumpLimitUs);
    // The first packet may lie anywhere before where reading was positioned
    // (a key frame before a trim start), but not far after it.
    const bool ownNear = stream.seen ? Near(t, stream.dueUs, JumpLimitUs) : t <= readFromUs_ + JumpLimitUs;
    if (!ownNear && !otherNear) return true;
    const bool runsOn = stream.seen && Near(t, stream.dueUs, ContinuityUs);
    return beyondStated(t) && !runsOn;
}

bool TimestampRepair::aheadWithinStated(const Stream& stream, int64_t t) const {
    return stream.seen && !stream.held && statedUs_ > 0 && t != INT64_MIN && t > stream.dueUs + JumpLimitUs &&
           !beyondStated(t);
}

bool TimestampRepair::beyondStated(int64_t t) const {
    return statedUs_ > 0 && t != INT64_MIN && t > statedUs_ + StatedSlackUs;
}

bool TimestampRepair::runsOnAlone(const Stream& stream, const Stream* other, int64_t t) const {
    const bool runsOn = stream.seen && t != INT64_MIN && Near(t, stream.dueUs, ContinuityUs);
    // A source whose stated length is short of its content has both
    // streams running past it.
    return runsOn && beyondStated(t) && other && !(other->seen && other->dueUs > statedUs_ + PastStatedUs);
}

TimestampRepair::Verdict TimestampRepair::repair(AVPacket* packet) {
    Stream* stream = nullptr;
    const Stream* other = nullptr;
    for (Stream& s : streams_)
        if (s.index == packet->stream_index) stream = &s;
    if (!stream) return Verdict::Kept;
    for (const Stream& s : streams_)
        if (&s != stream && s.index >= 0) other = &s;

    // A duration longer than any real gap is damage, and so is one that
    // would carry the packet across the stated length; within a stated
    // length, a picture may be shown for long.
    bool changed = false;
    int64_t durationUs =
        packet->duration > 0 ? av_rescale_q(packet->duration, stream->timeBase, Microseconds) : 0;
    if (packet->duration < 0 || (durationUs > JumpLimitUs && (statedUs_ <= 0 || durationUs > statedUs_))) {
        packet->duration = 0;
        durationUs = 0;
        changed = true;
    }
    const bool hasDts = packet->dts != AV_NOPTS_VALUE;
    const bool hasPts = packet->pts != AV_NOPTS_VALUE;
    if (!hasDts && !hasPts) {
        // Nothing to tell by: a held packet goes first, as it came. A packet
        // without a time follows the one before it, so a raw stream, whose
        // packets have none, reaches as far as their durations add up to.
        if (stream->held) settleHeld(*stream, true);
        stream->dueUs += durationUs;
        reachedUs_ = std::max(reachedUs_, stream->dueUs);
        return changed ? Verdict::Repaired : Verdict::Kept;
    }
    // The decoding time orders the packets; a presentation time far from it
    // is damaged, and a near one keeps its distance through any repair, so a
    // reordered picture keeps its place.
    const int64_t raw = microseconds(*stream, hasDts ? packet->dts : packet->pts);
    // The packet after a held one tells whether its stream runs on from it.
    if (stream->held) settleHeld(*stream, raw != INT64_MIN && raw + stream->shiftUs >= stream->heldUs);
    int64_t presentedAfterUs = 0;
    if (hasDts && hasPts) {
        const int64_t pts = microseconds(*stream, packet->pts);
        // Within the stated length a picture may wait long to be shown: the
        // next slide, decoded ahead for the B-frames before it.
        const bool waits = statedUs_ > 0 && pts != INT64_MIN && pts > raw && !beyondStated(pts);
        if (raw != INT64_MIN && pts != INT64_MIN && (Near(pts, raw, JumpLimitUs) || waits)) {
            presentedAfterUs = pts - raw;
        } else {
            packet->pts = packet->dts;
            changed = true;
        }
    }

    // The source's own time, once it is sound again, wins over a repair
    // still in force: one damaged packet is followed by sound ones.
    int64_t t = raw == INT64_MIN ? INT64_MIN : raw + stream->shiftUs;
    if (stream->shiftUs != 0 && raw != INT64_MIN && !damaged(*stream, other, raw)) {
        stream->shiftUs = 0;
        t = raw;
    }
    if (runsOnAlone(*stream, other, t)) {
        // The run goes on being recognised, and dropped, packet by packet.
        stream->dueUs = t + durationUs;
        return Verdict::Dropped;
    }
    if (damaged(*stream, other, t) && aheadWithinStated(*stream, t)) {
        stream->held = NewPacket();
        av_packet_move_ref(stream->held.get(), packet);
        stream->heldRawUs = raw;
        stream->heldUs = t;
        stream->heldDurationUs = durationUs;
        stream->heldPresentedAfterUs = presentedAfterUs;
        stream->heldChanged = changed;
        return Verdict::Held;
    }
    if (damaged(*stream, other, t)) {
        const int64_t due = stream->seen ? stream->dueUs : other && other->seen ? other->dueUs : readFromUs_;
        // Later packets follow where this one is put, unless its own time
        // was no time at all.
        if (raw != INT64_MIN) stream->shiftUs = due - raw;
        t = due;
    }
    return place(*stream, packet, raw, t, durationUs, presentedAfterUs, changed);
}

TimestampRepair::Verdict TimestampRepair::place(Stream& stream, AVPacket* packet, int64_t raw, int64_t t,
                                                int64_t durationUs, int64_t presentedAfterUs, bool changed) {
    if (t != raw) {
        if (packet->dts != AV_NOPTS_VALUE) packet->dts = streamTime(stream, t);
        if (packet->pts != AV_NOPTS_VALUE) packet->pts = streamTime(stream, t + presentedAfterUs);
        changed = true;
    }
    // A packet shown past the stated length ends there.
    const int64_t shownUs = t + presentedAfterUs;
    if (durationUs > 0 && !beyondStated(shownUs) && beyondStated(shownUs + durationUs)) {
        durationUs = std::max<int64_t>(0, statedUs_ - shownUs);
        packet->duration = av_rescale_q(durationUs, Microseconds, stream.timeBase);
        changed = true;
    }
    stream.seen = true;
    stream.dueUs = t + durationUs;
    // The content reaches as far as its latest picture is shown: behind
    // B-frames a slideshow's last picture is decoded long before it shows,
    // and without a sound stream nothing else tells where the source ends.
    reachedUs_ = std::max({reachedUs_, stream.dueUs, shownUs + durationUs});
    return changed ? Verdict::Repaired : Verdict::Kept;
}

void TimestampRepair::settleHeld(Stream& stream, bool runsOn) {
    // A stream that returns to where it was shows the held packet's time
    // was damaged: it goes where its stream was due.
    const int64_t t = runsOn ? stream.heldUs : stream.dueUs;
    place(stream, stream.held.get(), stream.heldRawUs, t, stream.heldDurationUs, stream.heldPresentedAfterUs,
          stream.heldChanged);
    settled_.push_back(std::move(stream.held));
}

Packet TimestampRepair::takeSettled() {
    if (settled_.empty()) return nullptr;
    Packet packet = std::move(settled_.front());
    settled_.pop_front();
    return packet;
}

void TimestampRepair::finish() {
    for (Stream& s : streams_)
        if (s.held) settleHeld(s, true);
}

}  // namespace enc
