#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "platform/Async/Routine.h"
#include "platform/Async/Task.h"

namespace QTX {

// A frame-stepped routine of the caller: each co_await of a wait, of NextFrame or of another routine is one
// step. Routines run on the main thread, on the facade's scene object.
using RoutineFunction = std::function<engine::Task<void>()>;

// The handle of a routine started through QTXUtils::StartCoroutine. Start and stop run on the main thread.
class QTXRoutine {
public:
    enum class RoutineStatus : uint8_t { None = 0, Started = 1, Stopped = 2 };
    using ExceptionHandler = std::function<void(std::exception_ptr)>;

    explicit QTXRoutine(RoutineFunction routine);

    // Starts the guarded routine on the facade unless the handle was stopped already.
    void StartRoutine();
    void StopRoutine();
    // The Stopped flag is clear (a routine that ended normally still reads as alive).
    bool isAlive() const;
    RoutineStatus status() const;
    bool HasStatus(RoutineStatus flag) const;

    // A failing step goes to the handler instead of the log; returns the handle for chaining.
    QTXRoutine& SetOnExceptionHandler(ExceptionHandler handler);

private:
    // Shared with the running wrapper, which outlives a dropped handle.
    struct State {
        std::atomic<uint8_t> status{0};
        // The handler may be set from another thread than the one that runs the routine.
        std::mutex mutex;
        ExceptionHandler exceptionHandler;
    };

    static engine::Task<void> SafeCoroutineWrapper(RoutineFunction routine, std::shared_ptr<State> state);

    RoutineFunction userRoutine;
    std::shared_ptr<State> _state;
    std::optional<engine::Routine> safeRoutine;
};

}  // namespace QTX
