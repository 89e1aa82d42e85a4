#pragma once
// Keeps the timestamps of the source's picture and sound continuous where
// the source is damaged. One changed byte in a timestamp can put a packet
// hours away from its neighbours; taken at its word, it makes the output
// hours long (a picture held, silence filled in) and the silence alone fills
// gigabytes. Such a jump is told apart from a real gap by what else the source
// says: a real gap in one stream is covered by the other stream, and a real
// source keeps within the length its container states.
// A picture seconds ahead of its stream, within that length, is a slideshow's
// next picture when its stream's timestamps run on from it, and damage when
// they return to where they were: such a packet is held until the next one of
// its stream tells.
#include "Av.h"

#include <array>
#include <cstdint>
#include <deque>

namespace enc {

class TimestampRepair {
public:
    // Times count in microseconds from `originUs` (the source's start time).
    // `statedUs` is the length the container states, < 0 when it states none;
    // reading begins at or before `readFromUs` (a trim start it was
    // positioned for, or 0).
    TimestampRepair(int64_t originUs, int64_t statedUs, int64_t readFromUs);

    // Watches the packets of stream `index` (at most two streams).
    void watch(int index, AVRational timeBase);

    enum class Verdict { Kept, Repaired, Dropped, Held };

    // Checks a packet of a watched stream, in place. A timestamp that lies
    // far from where its stream was due and from where the other stream
    // stands, or beyond the stated length where its stream does not run on
    // without a break, is moved to where its stream was due, and all later
    // packets of the stream with it, so the stream stays continuous. A
    // duration longer than any gap a source may have, or one that runs
    // across the stated length, is dropped. A stream that runs on alone past the
    // stated length, after the other has ended, is reading what is not its
    // own (a damaged size taking in the bytes that follow): such packets are
    // to be dropped.
    // A packet that jumps ahead within the stated length is Held: the repair
    // takes it (the packet is left empty) and settles it when the next packet
    // of its stream comes, or at finish().
    Verdict repair(AVPacket* packet);

    // The packets settled since last asked, in their order, or none: the
    // caller passes them on before the packet it just gave repair().
    Packet takeSettled();

    // The source has ended: a packet still held is content (nothing said
    // otherwise, and it lies within the stated length).
    void finish();

    // How far the source's content reaches, after repair: the end of the
    // latest packet shown, in microseconds from the origin.
    int64_t reachedUs() const { return reachedUs_; }

    // A jump larger than this from both streams' due times is damage.
    static constexpr int64_t JumpLimitUs = 10'000'000;
    // Packets beyond the stated length are trusted only this close to their due time.
    static constexpr int64_t ContinuityUs = 1'000'000;
    // How far past its stated length a source's timestamps may run.
    static constexpr int64_t StatedSlackUs = 500'000;
    // A stream this far past the stated length shows that the length is
    // short of the content (stream ends are rounded to a frame or so).
    static constexpr int64_t PastStatedUs = 100'000;

private:
    struct Stream {
        int index = -1;
        AVRational timeBase{1, 1};
        bool seen = false;
        int64_t dueUs = 0;    // where the next packet should start
        int64_t shiftUs = 0;  // added to every timestamp of the stream
        // The packet held back, and what repair() found for it.
        Packet held;
        int64_t heldRawUs = 0, heldUs = 0, heldDurationUs = 0, heldPresentedAfterUs = 0;
        bool heldChanged = false;
    };

    bool damaged(const Stream& stream, const Stream* other, int64_t t) const;
    bool aheadWithinStated(const Stream& stream, int64_t t) const;
    void settleHeld(Stream& stream, bool runsOn);
    Verdict place(Stream& stream, AVPacket* packet, int64_t raw, int64_t t, int64_t durationUs,
                  int64_t presentedAfterUs, bool changed);
    bool beyondStated(int64_t t) const;
    bool runsOnAlone(const Stream& stream, const Stream* other, int64_t t) const;
    int64_t microseconds(const Stream& stream, int64_t ts) const;
    int64_t streamTime(const Stream& stream, int64_t us) const;

    int64_t originUs_;
    int64_t statedUs_;
    int64_t readFromUs_;
    std::array<Stream, 2> streams_{};
    int64_t reachedUs_ = 0;
    std::deque<Packet> settled_;
};

}  // namespace enc
