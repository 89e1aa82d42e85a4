#include "TimestampRepair.h"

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
    // would carry the packet across the stated length.
    bool changed = false;
    int64_t durationUs =
        packet->duration > 0 ? av_rescale_q(packet->duration, stream->timeBase, Microseconds) : 0;
    if (packet->duration < 0 || durationUs > JumpLimitUs) {
        packet->duration = 0;
        durationUs = 0;
        changed = true;
    }
    const bool hasDts = packet->dts != AV_NOPTS_VALUE;
    const bool hasPts = packet->pts != AV_NOPTS_VALUE;
    if (!hasDts && !hasPts) return changed ? Verdict::Repaired : Verdict::Kept;
    // The decoding time orders the packets; a presentation time far from it
    // is damaged, and a near one keeps its distance through any repair, so a
    // reordered picture keeps its place.
    const int64_t raw = microseconds(*stream, hasDts ? packet->dts : packet->pts);
    int64_t presentedAfterUs = 0;
    if (hasDts && hasPts) {
        const int64_t pts = microseconds(*stream, packet->pts);
        if (raw != INT64_MIN && pts != INT64_MIN && Near(pts, raw, JumpLimitUs)) {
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
    if (damaged(*stream, other, t)) {
        const int64_t due = stream->seen ? stream->dueUs : other && other->seen ? other->dueUs : readFromUs_;
        // Later packets follow where this one is put, unless its own time
        // was no time at all.
        if (raw != INT64_MIN) stream->shiftUs = due - raw;
        t = due;
    }
    if (t != raw) {
        if (hasDts) packet->dts = streamTime(*stream, t);
        if (hasPts) packet->pts = streamTime(*stream, t + presentedAfterUs);
        changed = true;
    }
    if (durationUs > 0 && !beyondStated(t) && beyondStated(t + durationUs)) {
        packet->duration = 0;
        durationUs = 0;
        changed = true;
    }
    stream->seen = true;
    stream->dueUs = t + durationUs;
    reachedUs_ = std::max(reachedUs_, stream->dueUs);
    return changed ? Verdict::Repaired : Verdict::Kept;
}

}  // namespace enc
