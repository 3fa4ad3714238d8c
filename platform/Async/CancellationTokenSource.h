#pragma once

#include <memory>
#include <vector>

#include "platform/Async/CancellationState.h"
#include "platform/Async/CancellationToken.h"
#include "platform/Async/CancellationTokenRegistration.h"
#include "platform/Async/DelayType.h"
#include "platform/Memory/PoolAllocator.h"

namespace engine {

// Requests cancellation of everything that holds one of its tokens. Move-only; a moved-from source is
// inert. Destroying a source does not cancel its tokens, but stops its timer and unlinks it from its parents.
class CancellationTokenSource {
public:
    CancellationTokenSource();
    ~CancellationTokenSource();
    CancellationTokenSource(CancellationTokenSource&& other) noexcept;
    CancellationTokenSource& operator=(CancellationTokenSource&& other) noexcept;
    CancellationTokenSource(const CancellationTokenSource&) = delete;
    CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;

    // A source that is also cancelled as soon as any of the given tokens is (at once if one already is).
    template <typename... Tokens>
    static CancellationTokenSource CreateLinkedTokenSource(const Tokens&... tokens) {
        CancellationTokenSource source;
        (source.Link(tokens), ...);
        return source;
    }

    CancellationToken token() const { return CancellationToken(_state); }
    bool IsCancellationRequested() const { return _state && _state->IsCancellationRequested(); }

    // Whether cancelling could reach anything: a token of it still held elsewhere, or a callback on it.
    bool IsObserved() const;

    void Cancel();
    // Cancels after the given time on the frame clock (needs the TaskScheduler); a later call restarts the
    // timer. Zero or less cancels at once.
    void CancelAfter(double seconds, DelayType type = DelayType::DeltaTime);

private:
    void Link(const CancellationToken& parent);
    void StopTimer();

    std::shared_ptr<detail::CancellationState> _state;
    std::vector<CancellationTokenRegistration, PoolAllocator<CancellationTokenRegistration>> _links;
    // Cancelling it ends the running CancelAfter timer.
    std::shared_ptr<detail::CancellationState> _timer;
};

}  // namespace engine
