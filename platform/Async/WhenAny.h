#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/Async/AmbientToken.h"
#include "platform/Async/Task.h"
#include "platform/Async/TaskOutcome.h"
#include "platform/Async/TaskSignal.h"

// WhenAny ends with the first task to finish: its index (and result), or its exception. The others run
// on; nobody waits for them, so their failures are logged like a forgotten task's. An empty list fails
// with std::invalid_argument.
namespace engine {
namespace detail {

template <typename T>
struct WhenAnyState {
    int winner = -1;
    std::optional<ResultSlot<T>> value;
    std::exception_ptr error;
    TaskSignal signal;
};

template <typename T>
Task<void> WhenAnyEntry(Task<T> task, int index, std::shared_ptr<WhenAnyState<T>> state) {
    TaskOutcome<T> outcome = co_await Settle(std::move(task));
    if (state->winner >= 0) {
        if (outcome.error) std::rethrow_exception(outcome.error);
        co_return;
    }
    state->winner = index;
    state->value = std::move(outcome.value);
    state->error = outcome.error;
    state->signal.Set();
}

// Detached from the caller's routine: each entry waits for its own task to the end.
template <typename T>
std::shared_ptr<WhenAnyState<T>> StartWhenAnyEntries(std::vector<Task<T>>& tasks) {
    if (tasks.empty()) throw std::invalid_argument("WhenAny needs at least one task");
    auto state = std::make_shared<WhenAnyState<T>>();
    const AmbientToken::Scope detached{CancellationToken::None()};
    for (std::size_t i = 0; i < tasks.size(); ++i)
        WhenAnyEntry(std::move(tasks[i]), static_cast<int>(i), state).Forget();
    return state;
}

}  // namespace detail

template <typename T>
requires(!std::is_void_v<T>) Task<std::pair<int, T>> WhenAny(std::vector<Task<T>> tasks) {
    const auto state = detail::StartWhenAnyEntries(tasks);
    co_await state->signal;
    if (state->error) std::rethrow_exception(state->error);
    co_return std::pair<int, T>(state->winner, std::move(*state->value));
}

Task<int> WhenAny(std::vector<Task<void>> tasks);

}  // namespace engine
