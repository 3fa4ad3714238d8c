#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/Async/AmbientToken.h"
#include "platform/Async/CancellationToken.h"
#include "platform/Async/CancellationTokenSource.h"
#include "platform/Async/OperationCanceledException.h"
#include "platform/Async/Task.h"

namespace engine {

using RoutineBody = std::function<Task<void>()>;

namespace detail {

// The frame owns the body (any callable returning a Task<void>) and, for a Routine, its stop source,
// which links it to the owner's token.
template <typename Body>
Task<void> RunRoutine(Body body, [[maybe_unused]] std::shared_ptr<CancellationTokenSource> stop) {
    // The catch is for bodies that throw before they make their task; a cancelled task ends it quietly.
    try {
        co_await RoutineBodyAwaiter(body());
    } catch (const OperationCanceledException&) {
    }
}

// A stop source linked to the owner's token, from the small-object pool.
std::shared_ptr<CancellationTokenSource> MakeRoutineStop(const CancellationToken& owner);

}  // namespace detail

// Runs body with token as its ambient token: every task created while the routine's code runs inherits
// it, and every wait in them (also waits given no token) ends with OperationCanceledException once it is
// cancelled, at the latest at the next tick; no await returns into the routine's code after that. That
// exception ends the routine quietly; others end its task as faulted. The routine keeps body (and so a
// lambda's captures) alive until it has finished. The ambient token is exactly token: a routine started
// from inside another one does not also stop with the outer one.
Task<void> StartRoutine(CancellationToken token, RoutineBody body);

// A started routine with a stop of its own, for owners that stop routines one by one (and all of them
// through the owner's token).
class Routine {
public:
    Routine() = default;

    // body is any callable returning a Task<void>, kept in the routine's frame.
    template <typename Body>
    static Routine Start(const CancellationToken& owner, Body body) {
        Routine routine;
        routine._stop = detail::MakeRoutineStop(owner);
        const AmbientToken::Scope scope(routine._stop->token());
        routine._task = detail::RunRoutine(std::move(body), routine._stop);
        return routine;
    }

    // Stops the routine: its current wait ends at the next tick (or TaskScheduler::ResumeCanceled).
    void Stop();
    bool IsRunning() const { return !_task.IsCompleted(); }
    const Task<void>& task() const { return _task; }

private:
    std::shared_ptr<CancellationTokenSource> _stop;
    Task<void> _task;
};

}  // namespace engine
