#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <utility>

namespace engine {

// A first-in first-out queue that any thread may fill and drain; every item is taken exactly once.
template <typename T>
class ConcurrentQueue {
public:
    void Enqueue(T item) {
        std::lock_guard lock(_mutex);
        _items.push_back(std::move(item));
    }

    // The oldest item, when there is one.
    bool TryDequeue(T& item) {
        std::lock_guard lock(_mutex);
        if (_items.empty()) return false;
        item = std::move(_items.front());
        _items.pop_front();
        return true;
    }

    // Every queued item in order, leaving the queue empty; items queued meanwhile wait for the next take.
    std::deque<T> TakeAll() {
        std::deque<T> taken;
        std::lock_guard lock(_mutex);
        taken.swap(_items);
        return taken;
    }

    // Drops every queued item; returns how many there were.
    size_t Clear() { return TakeAll().size(); }

    size_t Count() const {
        std::lock_guard lock(_mutex);
        return _items.size();
    }
    bool IsEmpty() const { return Count() == 0; }

private:
    mutable std::mutex _mutex;
    std::deque<T> _items;
};

}  // namespace engine
