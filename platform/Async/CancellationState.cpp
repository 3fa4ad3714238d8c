/*
 * Runs each registered callback at most once when a one-way flag is set. The mutex settles the
 * race between Add and Cancel: a registration either enters the map before the flag is set and is
 * drained by Cancel, or finds the flag set and runs on the registering thread.
 */
#include "platform/Async/CancellationState.h"

#include <exception>

#include "platform/Log/Debug.h"

namespace engine::detail {

void CancellationState::Registration::Run() const {
    if (callback) {
        callback();
    } else if (const auto state = linked.lock()) {
        state->Cancel();
    }
}

void CancellationState::Cancel() {
    {
        std::lock_guard lock(_mutex);
        // Only the first caller drains the map; others return at once, perhaps while callbacks are
        // still running.
        if (_canceled.exchange(true, std::memory_order_acq_rel)) return;
    }
    // One at a time, outside the lock: a callback may unregister later ones or register new ones.
    for (;;) {
        Registration registration;
        {
            std::lock_guard lock(_mutex);
            if (_callbacks.empty()) return;
            // Ids rise, so the first entry is the oldest: if callback 1 unregisters 2, then 1 and
            // 3 run.
            auto first = _callbacks.begin();
            registration = std::move(first->second);
            _callbacks.erase(first);
        }
        try {
            registration.Run();
        } catch (const std::exception& e) {
            Debug::LogException(e);
        }
    }
}

uint64_t CancellationState::Register(Callback callback) {
    if (!callback) return 0;
    return Add({std::move(callback), {}});
}

uint64_t CancellationState::RegisterLinked(std::weak_ptr<CancellationState> linked) {
    return Add({nullptr, std::move(linked)});
}

uint64_t CancellationState::Add(Registration registration) {
    {
        std::lock_guard lock(_mutex);
        if (!_canceled.load(std::memory_order_acquire)) {
            const uint64_t id = _nextId++;
            _callbacks.emplace(id, std::move(registration));
            return id;
        }
    }
    try {
        registration.Run();
    } catch (const std::exception& e) {
        Debug::LogException(e);
    }
    // Ids start at 1, so 0 can mean that nothing is left to unregister.
    return 0;
}

void CancellationState::Unregister(uint64_t id) {
    std::lock_guard lock(_mutex);
    _callbacks.erase(id);
}

bool CancellationState::HasCallbacks() const {
    std::lock_guard lock(_mutex);
    return !_callbacks.empty();
}

}  // namespace engine::detail
