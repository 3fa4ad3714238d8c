#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include "platform/Memory/PoolAllocator.h"

namespace engine::detail {

// What a source and its tokens share: the flag and the callbacks to run when it is set.
// Cancel and Register may be called from any thread; callbacks run on the thread that cancels.
class CancellationState {
public:
    using Callback = std::function<void()>;

    bool IsCancellationRequested() const { return _canceled.load(std::memory_order_acquire); }

    // Sets the flag once and runs the callbacks in registration order.
    void Cancel();

    // Returns the registration's id, or 0 when the state was already cancelled and the callback ran at once.
    uint64_t Register(Callback callback);
    // The same for a linked state, cancelled with this one (if it is still there); it takes no callback
    // object, since routines link one per start.
    uint64_t RegisterLinked(std::weak_ptr<CancellationState> linked);
    void Unregister(uint64_t id);
    bool HasCallbacks() const;

private:
    // A callback, or a linked state to cancel.
    struct Registration {
        Callback callback;
        std::weak_ptr<CancellationState> linked;

        void Run() const;
    };

    uint64_t Add(Registration registration);

    std::atomic<bool> _canceled{false};
    mutable std::mutex _mutex;
    std::map<uint64_t, Registration, std::less<>, PoolAllocator<std::pair<const uint64_t, Registration>>>
        _callbacks;
    uint64_t _nextId = 1;
};

}  // namespace engine::detail
