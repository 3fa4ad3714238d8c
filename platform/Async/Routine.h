#pragma once

#include <functional>
#include <memory>

#include "platform/Async/CancellationToken.h"
#include "platform/Async/CancellationTokenSource.h"
#include "platform/Async/Task.h"

namespace engine {

using RoutineBody = std::function<Task<void>()>;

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

    static Routine Start(const CancellationToken& owner, RoutineBody body);

    // Stops the routine: its current wait ends at the next tick (or TaskScheduler::ResumeCanceled).
    void Stop();
    bool IsRunning() const { return !_task.IsCompleted(); }
    const Task<void>& task() const { return _task; }

private:
    std::shared_ptr<CancellationTokenSource> _stop;
    Task<void> _task;
};

}  // namespace engine
