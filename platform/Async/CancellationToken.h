#pragma once

#include <functional>
#include <memory>

#include "platform/Async/CancellationState.h"
#include "platform/Async/CancellationTokenRegistration.h"

namespace engine {

// The observing side of a CancellationTokenSource; cheap to copy. The default token is None: it can
// never be cancelled.
class CancellationToken {
public:
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool CanBeCanceled() const { return _state != nullptr; }
    bool IsCancellationRequested() const { return _state && _state->IsCancellationRequested(); }
    // Throws OperationCanceledException when cancellation was requested.
    void ThrowIfCancellationRequested() const;

    // Runs callback when the token is cancelled, or at once when it already is. None never runs it.
    [[nodiscard]] CancellationTokenRegistration Register(std::function<void()> callback) const;

    // Tokens are equal when they observe the same source.
    bool operator==(const CancellationToken& other) const { return _state == other._state; }

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : _state(std::move(state)) {}

    std::shared_ptr<detail::CancellationState> _state;
};

}  // namespace engine
