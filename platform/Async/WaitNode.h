#pragma once

#include <array>
#include <coroutine>
#include <cstdint>
#include <exception>

#include "platform/Async/AmbientToken.h"
#include "platform/Async/CancellationToken.h"
#include "platform/Async/OperationCanceledException.h"
#include "platform/Loop/PlayerLoop.h"

namespace engine {
class TaskScheduler;
}

namespace engine::detail {

class PromiseBase;
class WaitAwaiter;

// When a wait can end. The scheduler tests an EveryTick wait with Poll once per tick of its phase; the
// others (Update phase only) it looks at only once their frame has come, or once their clock (the sum of
// the frame times of the Update ticks after the one they started in) has run their seconds, within kSlack.
struct WaitSchedule {
    enum class Kind { EveryTick, Frame, GameTime, UnscaledTime };
    // Seconds a delay may fall short by and still end: float frame times round as they add up.
    static constexpr double kSlack = 1e-6;

    Kind kind = Kind::EveryTick;
    int frame = 0;
    double seconds = 0;
};

// One suspended coroutine waiting in the TaskScheduler. It ends when its token or the ambient token it
// was created under is cancelled, or when its schedule says so.
class WaitNode {
public:
    WaitNode(LoopPhase phase, CancellationToken token, WaitSchedule schedule = {})
        : _phase(phase), _schedule(schedule), _token(std::move(token)), _ambient(AmbientToken::Current()) {}
    virtual ~WaitNode() = default;
    WaitNode(const WaitNode&) = delete;
    WaitNode& operator=(const WaitNode&) = delete;

    LoopPhase phase() const { return _phase; }
    const WaitSchedule& schedule() const { return _schedule; }
    // Its place in the order waits started in (set when the scheduler queues it).
    uint64_t sequence() const { return _sequence; }
    bool done() const { return _done; }
    bool IsCancellationRequested() const {
        return _token.IsCancellationRequested() || _ambient.IsCancellationRequested();
    }

    // Called by the awaiter once resumed: rethrows what ended the wait, if anything did but its condition.
    void ThrowIfFailed() const {
        if (_error) std::rethrow_exception(_error);
        if (_canceled) std::rethrow_exception(CanceledError());
    }

protected:
    // Only EveryTick waits are polled.
    virtual bool Poll() { return false; }

private:
    friend class engine::TaskScheduler;
    friend class WaitAwaiter;

    LoopPhase _phase;
    WaitSchedule _schedule;
    CancellationToken _token;
    CancellationToken _ambient;
    std::coroutine_handle<> _handle;
    // The task a cancellation ends without resuming it, if the awaiter allows that.
    PromiseBase* _ending = nullptr;
    std::exception_ptr _error;
    // Set by the scheduler: the order waits started in, the frame that was, and for a clock wait the
    // reading it counts from.
    uint64_t _sequence = 0;
    int _startFrame = 0;
    double _startClock = 0;
    // A scheduled wait hears of its tokens' cancellation through these instead of being looked at per tick.
    std::array<CancellationTokenRegistration, 2> _watches;
    bool _canceled = false;
    bool _done = false;
};

}  // namespace engine::detail
