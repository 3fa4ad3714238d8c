#pragma once

#include <coroutine>
#include <exception>

#include "platform/Async/AmbientToken.h"
#include "platform/Async/CancellationToken.h"
#include "platform/Async/OperationCanceledException.h"
#include "platform/Loop/PlayerLoop.h"

namespace engine {
class TaskScheduler;
}

namespace engine::detail {

// One suspended coroutine waiting in the TaskScheduler. It ends when its token or the ambient token it
// was created under is cancelled, or when Poll, tested once per tick of its phase, says so.
class WaitNode {
public:
    WaitNode(LoopPhase phase, CancellationToken token)
        : _phase(phase), _token(std::move(token)), _ambient(AmbientToken::Current()) {}
    virtual ~WaitNode() = default;
    WaitNode(const WaitNode&) = delete;
    WaitNode& operator=(const WaitNode&) = delete;

    LoopPhase phase() const { return _phase; }
    bool done() const { return _done; }
    bool IsCancellationRequested() const {
        return _token.IsCancellationRequested() || _ambient.IsCancellationRequested();
    }

    // Called by the awaiter once resumed: rethrows what ended the wait, if anything did but its condition.
    void ThrowIfFailed() const {
        if (_error) std::rethrow_exception(_error);
        if (_canceled) throw OperationCanceledException();
    }

protected:
    virtual bool Poll() = 0;

private:
    friend class engine::TaskScheduler;

    LoopPhase _phase;
    CancellationToken _token;
    CancellationToken _ambient;
    std::coroutine_handle<> _handle;
    std::exception_ptr _error;
    bool _canceled = false;
    bool _done = false;
};

}  // namespace engine::detail
