/*
 * Connects tokens to their shared state, turning its flag into an exception and its ids into
 * registrations that undo themselves.
 */
#include "platform/Async/CancellationToken.h"

#include "platform/Async/OperationCanceledException.h"

namespace engine {

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) std::rethrow_exception(detail::CanceledError());
}

CancellationTokenRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!_state) return {};
    const uint64_t id = _state->Register(std::move(callback));
    // The callback has already run or was empty.
    if (id == 0) return {};
    return {_state, id};
}

}  // namespace engine
