/*
 * Turns each kind of wait into a small coroutine around a pooled wait node. An entry point first
 * throws if its token is already cancelled, then returns at once if its condition is already met,
 * and otherwise suspends on the node through WaitAwaiter, which queues it in the TaskScheduler.
 * Frame and clock nodes carry a schedule the scheduler queues by; the end-of-frame, real-time and
 * condition nodes are tested through Poll at each tick of their phase.
 */
#include "platform/Async/Waits.h"

#include <memory>

#include "platform/Async/WaitAwaiter.h"
#include "platform/Loop/Time.h"
#include "platform/Memory/PoolAllocator.h"

namespace engine {
namespace {

class FrameWait final : public detail::WaitNode {
public:
    FrameWait(int frame, CancellationToken token)
        : WaitNode(LoopPhase::Update, std::move(token), {detail::WaitSchedule::Kind::Frame, frame, 0}) {}
};

class EndOfFrameWait final : public detail::WaitNode {
public:
    explicit EndOfFrameWait(CancellationToken token) : WaitNode(LoopPhase::EndOfFrame, std::move(token)) {}

protected:
    // Reaching the phase is the whole condition. A wait started during the EndOfFrame tick lies
    // past the count that tick took, so it ends in the next one.
    bool Poll() override { return true; }
};

// Game and unscaled time run on the scheduler's clocks; real time is polled.
class ClockWait final : public detail::WaitNode {
public:
    // Every type but DeltaTime maps to the unscaled clock, so Realtime must be sorted out before
    // this, as MakeDelayWait does.
    ClockWait(double seconds, DelayType type, CancellationToken token)
        : WaitNode(LoopPhase::Update, std::move(token),
                   {type == DelayType::DeltaTime ? detail::WaitSchedule::Kind::GameTime
                                                 : detail::WaitSchedule::Kind::UnscaledTime,
                    0, seconds}) {}
};

class RealtimeDelayWait final : public detail::WaitNode {
public:
    RealtimeDelayWait(double seconds, CancellationToken token)
        : WaitNode(LoopPhase::Update, std::move(token)),
          _seconds(seconds),
          _startFrame(Time::frameCount()),
          _startRealtime(Time::realtimeSinceStartupAsDouble()) {}

protected:
    bool Poll() override {
        // The tick of the frame it started in does not count.
        if (Time::frameCount() <= _startFrame) return false;
        // Started at reading 10.0 with 0.5 seconds, it stays pending at 10.2 and ends at the first
        // tick reading about 10.499999 or more.
        return Time::realtimeSinceStartupAsDouble() - _startRealtime >=
               _seconds - detail::WaitSchedule::kSlack;
    }

private:
    double _seconds;
    int _startFrame;
    double _startRealtime;
};

std::shared_ptr<detail::WaitNode> MakeDelayWait(double seconds, DelayType type, CancellationToken token) {
    if (type == DelayType::Realtime) return MakePooled<RealtimeDelayWait>(seconds, std::move(token));
    return MakePooled<ClockWait>(seconds, type, std::move(token));
}

class ConditionWait final : public detail::WaitNode {
public:
    ConditionWait(std::function<bool()> predicate, bool until, CancellationToken token)
        : WaitNode(LoopPhase::Update, std::move(token)),
          _predicate(std::move(predicate)),
          _until(until),
          _startFrame(Time::frameCount()) {}

protected:
    // Once per frame: the test at the start stands for the frame it started in.
    bool Poll() override { return Time::frameCount() > _startFrame && _predicate() == _until; }

private:
    std::function<bool()> _predicate;
    // The predicate result that ends the wait: true for WaitUntil, false for WaitWhile.
    bool _until;
    int _startFrame;
};

Task<void> WaitForCondition(std::function<bool()> predicate, bool until, CancellationToken token) {
    token.ThrowIfCancellationRequested();
    // Must come before the predicate is moved into the node.
    if (predicate() == until) co_return;
    const auto wait = MakePooled<ConditionWait>(std::move(predicate), until, std::move(token));
    // EndTask fits only while nothing follows this await and no catch surrounds it: on
    // cancellation the coroutine is not resumed, so such code would be skipped.
    co_await detail::WaitAwaiter(wait, detail::WaitAwaiter::OnCancel::EndTask);
}

}  // namespace

Task<void> NextFrame(CancellationToken token) {
    return DelayFrame(1, std::move(token));
}

Task<void> DelayFrame(int frames, CancellationToken token) {
    token.ThrowIfCancellationRequested();
    if (frames <= 0) co_return;
    // The due frame is absolute: 3 frames from frame 10 gives 13.
    const auto wait = MakePooled<FrameWait>(Time::frameCount() + frames, std::move(token));
    co_await detail::WaitAwaiter(wait, detail::WaitAwaiter::OnCancel::EndTask);
}

Task<void> WaitForEndOfFrame(CancellationToken token) {
    token.ThrowIfCancellationRequested();
    const auto wait = MakePooled<EndOfFrameWait>(std::move(token));
    co_await detail::WaitAwaiter(wait, detail::WaitAwaiter::OnCancel::EndTask);
}

Task<void> Delay(double seconds, DelayType type, CancellationToken token) {
    token.ThrowIfCancellationRequested();
    // Negated so that NaN returns here too; `seconds <= 0` would let it into the clock queue,
    // whose ordering it would break.
    if (!(seconds > 0)) co_return;
    const auto wait = MakeDelayWait(seconds, type, std::move(token));
    co_await detail::WaitAwaiter(wait, detail::WaitAwaiter::OnCancel::EndTask);
}

Task<void> WaitUntil(std::function<bool()> predicate, CancellationToken token) {
    return WaitForCondition(std::move(predicate), true, std::move(token));
}

Task<void> WaitWhile(std::function<bool()> predicate, CancellationToken token) {
    return WaitForCondition(std::move(predicate), false, std::move(token));
}

}  // namespace engine
