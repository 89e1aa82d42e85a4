#pragma once
// Compressed packets on their way from the demuxer to one decoder thread. It
// holds a bounded amount, so a slow decoder holds the reader back instead of
// letting memory grow; the consumer may close it once it wants no more.
#include "Av.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>

namespace enc {

class PacketQueue {
public:
    PacketQueue(size_t maxPackets, size_t maxBytes) : maxPackets_(maxPackets), maxBytes_(maxBytes) {}

    // Waits while the queue is full. A packet for a closed or aborted queue is
    // dropped; returns false then.
    bool push(Packet packet) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] {
            return closed_ || items_.empty() || (items_.size() < maxPackets_ && bytes_ < maxBytes_);
        });
        if (closed_) return false;
        bytes_ += static_cast<size_t>(packet->size);
        items_.push_back(std::move(packet));
        changed_.notify_all();
        return true;
    }

    // The next packet; none once the producer has finished and all is taken,
    // or the queue was closed.
    Packet pop() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return closed_ || finished_ || !items_.empty(); });
        if (closed_ || items_.empty()) return nullptr;
        Packet packet = std::move(items_.front());
        items_.pop_front();
        bytes_ -= static_cast<size_t>(packet->size);
        changed_.notify_all();
        return packet;
    }

    // The producer has no more packets.
    void finish() {
        std::lock_guard lock(mutex_);
        finished_ = true;
        changed_.notify_all();
    }

    // The consumer wants no more (or the run is aborted): waiting ends on both sides.
    void close() {
        std::lock_guard lock(mutex_);
        closed_ = true;
        items_.clear();
        bytes_ = 0;
        changed_.notify_all();
    }

    bool closed() const {
        std::lock_guard lock(mutex_);
        return closed_;
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Packet> items_;
    size_t maxPackets_;
    size_t maxBytes_;
    size_t bytes_ = 0;
    bool finished_ = false;
    bool closed_ = false;
};

}  // namespace enc
