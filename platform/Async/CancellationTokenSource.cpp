/*
 * Cancels a shared state on request, after a delay, or when a linked parent is cancelled. The
 * timer is a forgotten coroutine that waits on a second state, so cancelling that one ends the
 * countdown without touching the source's tokens. CancelAfter, Cancel, move assignment and
 * destruction each stop a running timer first.
 */
#include "platform/Async/CancellationTokenSource.h"

#include <utility>

#include "platform/Async/AmbientToken.h"
#include "platform/Async/Task.h"
#include "platform/Async/Waits.h"

namespace engine {
namespace {

// The weak pointer keeps a pending timer from prolonging the state's life or adding to the use
// count that IsObserved reads.
Task<void> RunCancelTimer(std::weak_ptr<detail::CancellationState> target, CancellationToken stop,
                          double seconds, DelayType type) {
    // A stopped timer throws here, so the cancel below is skipped.
    co_await Delay(seconds, type, std::move(stop));
    if (const auto state = target.lock()) state->Cancel();
}

}  // namespace

CancellationTokenSource::CancellationTokenSource() : _state(MakePooled<detail::CancellationState>()) {}

CancellationTokenSource::~CancellationTokenSource() {
    StopTimer();
}

CancellationTokenSource::CancellationTokenSource(CancellationTokenSource&& other) noexcept
    : _state(std::move(other._state)), _links(std::move(other._links)), _timer(std::move(other._timer)) {}

CancellationTokenSource& CancellationTokenSource::operator=(CancellationTokenSource&& other) noexcept {
    if (this != &other) {
        // Overwriting _timer alone would not end the countdown, because its coroutine has a token
        // of its own.
        StopTimer();
        _state = std::move(other._state);
        _links = std::move(other._links);
        _timer = std::move(other._timer);
    }
    return *this;
}

bool CancellationTokenSource::IsObserved() const {
    return _state && (_state.use_count() > 1 || _state->HasCallbacks());
}

void CancellationTokenSource::Cancel() {
    if (!_state) return;
    StopTimer();
    _state->Cancel();
}

void CancellationTokenSource::CancelAfter(double seconds, DelayType type) {
    if (!_state || _state->IsCancellationRequested()) return;
    StopTimer();
    _timer = std::make_shared<detail::CancellationState>();
    // The timer belongs to the source, not to the routine that happens to set it.
    const AmbientToken::Scope detached{CancellationToken::None()};
    RunCancelTimer(_state, CancellationToken(_timer), seconds, type).Forget();
}

void CancellationTokenSource::Link(const CancellationToken& parent) {
    if (!parent._state) return;
    const uint64_t id = parent._state->RegisterLinked(_state);
    // An id of 0 leaves nothing to unregister later.
    if (id != 0) _links.emplace_back(parent._state, id);
}

void CancellationTokenSource::StopTimer() {
    if (const auto timer = std::exchange(_timer, {})) timer->Cancel();
}

}  // namespace engine
