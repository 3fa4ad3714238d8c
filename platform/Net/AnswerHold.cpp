/*
 * Parks each server thread in Hold on a waiter of its own, listed under one mutex, until Advance
 * marks it due or Release opens the gate for good.
 */
#include "platform/Net/AnswerHold.h"

#include <algorithm>

namespace engine {

void AnswerHold::SetSeconds(double seconds) {
    std::lock_guard lock(_mutex);
    _seconds = seconds;
}

void AnswerHold::Hold() {
    std::unique_lock lock(_mutex);
    if (_open || _seconds == 0) return;
    Waiter waiter{_now, false};
    _waiters.push_back(&waiter);
    _changed.wait(lock, [&] { return waiter.released || _open; });
    // The waiter lives on this stack frame, so its pointer must leave the list before Hold
    // returns.
    std::erase(_waiters, &waiter);
}

void AnswerHold::Advance(double gameTime) {
    {
        std::lock_guard lock(_mutex);
        _now = gameTime;
        if (_seconds < 0) return;
        for (Waiter* waiter : _waiters) {
            // With a hold of 0.5, a request that arrived at 2.0 goes on the first frame at or past
            // 2.5.
            if (waiter->arrival + _seconds <= gameTime) waiter->released = true;
        }
    }
    _changed.notify_all();
}

std::size_t AnswerHold::heldCount() const {
    std::lock_guard lock(_mutex);
    return static_cast<std::size_t>(std::count_if(_waiters.begin(), _waiters.end(),
                                                  [](const Waiter* waiter) { return !waiter->released; }));
}

void AnswerHold::Release() {
    {
        std::lock_guard lock(_mutex);
        _open = true;
    }
    _changed.notify_all();
}

}  // namespace engine
