#pragma once

#include <cstdint>
#include <memory>

#include "platform/Async/CancellationState.h"

namespace engine {

// A callback registered with a token. Unregisters it when destroyed, so an owner that goes away
// takes its callback with it.
class CancellationTokenRegistration {
public:
    CancellationTokenRegistration() = default;
    CancellationTokenRegistration(std::weak_ptr<detail::CancellationState> state, uint64_t id);
    ~CancellationTokenRegistration();

    CancellationTokenRegistration(CancellationTokenRegistration&& other) noexcept;
    CancellationTokenRegistration& operator=(CancellationTokenRegistration&& other) noexcept;
    CancellationTokenRegistration(const CancellationTokenRegistration&) = delete;
    CancellationTokenRegistration& operator=(const CancellationTokenRegistration&) = delete;

    // Removes the callback if it has not run; true when this registration was still active.
    bool Unregister();

private:
    std::weak_ptr<detail::CancellationState> _state;
    uint64_t _id = 0;
};

}  // namespace engine
