#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

#include "platform/Async/AmbientToken.h"
#include "platform/Async/CancellationTokenSource.h"
#include "platform/Async/DelayType.h"
#include "platform/Async/OperationCanceledException.h"
#include "platform/Async/Task.h"
#include "platform/Async/TaskOutcome.h"
#include "platform/Async/TaskSignal.h"
#include "platform/Async/TimeoutException.h"
#include "platform/Async/Waits.h"

// WithTimeout ends with the task's outcome, or with TimeoutException when `seconds` of the given clock
// pass first (or OperationCanceledException when the token is cancelled first). The task itself runs on;
// a failure it ends with after that is logged like a forgotten task's.
namespace engine {
namespace detail {

template <typename T>
struct TimeoutState {
    bool finished = false;
    std::optional<ResultSlot<T>> value;
    std::exception_ptr error;
    CancellationTokenSource stopTimer;
    TaskSignal signal;
};

template <typename T>
Task<void> TimeoutTask(Task<T> task, std::shared_ptr<TimeoutState<T>> state) {
    TaskOutcome<T> outcome = co_await Settle(std::move(task));
    if (state->finished) {
        if (outcome.error) std::rethrow_exception(outcome.error);
        co_return;
    }
    state->finished = true;
    state->value = std::move(outcome.value);
    state->error = outcome.error;
    state->stopTimer.Cancel();
    state->signal.Set();
}

template <typename T>
Task<void> TimeoutTimer(double seconds, DelayType type, CancellationToken token,
                        std::shared_ptr<TimeoutState<T>> state) {
    const auto linked = CancellationTokenSource::CreateLinkedTokenSource(token, state->stopTimer.token());
    std::exception_ptr error;
    try {
        co_await Delay(seconds, type, linked.token());
        error = std::make_exception_ptr(TimeoutException());
    } catch (const OperationCanceledException&) {
        error = std::current_exception();
    }
    if (state->finished) co_return;
    state->finished = true;
    state->error = error;
    state->signal.Set();
}

}  // namespace detail

template <typename T>
Task<T> WithTimeout(Task<T> task, double seconds, DelayType type = DelayType::DeltaTime,
                    CancellationToken token = {}) {
    const auto state = std::make_shared<detail::TimeoutState<T>>();
    {
        // The task is waited for to its end, detached from the caller's routine.
        const AmbientToken::Scope detached{CancellationToken::None()};
        detail::TimeoutTask(std::move(task), state).Forget();
    }
    // The timer belongs to the caller: cancelling its routine ends the wait at the next tick.
    detail::TimeoutTimer(seconds, type, std::move(token), state).Forget();
    co_await state->signal;
    if (state->error) std::rethrow_exception(state->error);
    if constexpr (!std::is_void_v<T>) co_return std::move(*state->value);
}

}  // namespace engine
