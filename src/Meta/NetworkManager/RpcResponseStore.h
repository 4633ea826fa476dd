#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace Meta::NetworkManager {

// Answer frames by call number, filled by the receive thread and taken by the calls on the main thread.
// An entry is never replaced: a second frame for a stored number is dropped. Thread-safe. Waiting calls
// look every frame; while the store is empty they do so without taking the lock the receive thread needs.
class RpcResponseStore {
public:
    using Frame = std::shared_ptr<const std::vector<std::uint8_t>>;

    // False (and nothing stored) when the number already holds a frame.
    bool TryAdd(std::int32_t callNumber, std::vector<std::uint8_t> frame) {
        auto stored = std::make_shared<const std::vector<std::uint8_t>>(std::move(frame));
        std::lock_guard lock(_mutex);
        const bool added = _frames.try_emplace(callNumber, std::move(stored)).second;
        _count.store(_frames.size(), std::memory_order_release);
        return added;
    }
    bool Contains(std::int32_t callNumber) const {
        if (_count.load(std::memory_order_acquire) == 0) return false;
        std::lock_guard lock(_mutex);
        return _frames.contains(callNumber);
    }
    // nullptr when none is stored.
    Frame TryGet(std::int32_t callNumber) const {
        std::lock_guard lock(_mutex);
        auto it = _frames.find(callNumber);
        return it == _frames.end() ? nullptr : it->second;
    }
    bool Remove(std::int32_t callNumber) {
        std::lock_guard lock(_mutex);
        const bool removed = _frames.erase(callNumber) > 0;
        _count.store(_frames.size(), std::memory_order_release);
        return removed;
    }
    std::size_t Count() const {
        std::lock_guard lock(_mutex);
        return _frames.size();
    }

private:
    mutable std::mutex _mutex;
    std::unordered_map<std::int32_t, Frame> _frames;
    std::atomic<std::size_t> _count{0};  // _frames.size(), readable without the lock
};

}  // namespace Meta::NetworkManager
