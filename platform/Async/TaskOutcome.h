#pragma once

#include <exception>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

#include "platform/Async/Task.h"

namespace engine::detail {

template <typename T>
using ResultSlot = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

// What a task ended with: its result (monostate for a void task) or its exception.
template <typename T>
struct TaskOutcome {
    std::optional<ResultSlot<T>> value;
    std::exception_ptr error;
};

// Awaits a task to its end without throwing, so the caller decides what its outcome means.
template <typename T>
Task<TaskOutcome<T>> Settle(Task<T> task) {
    TaskOutcome<T> outcome;
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
            outcome.value.emplace();
        } else {
            outcome.value.emplace(co_await std::move(task));
        }
    } catch (...) {
        outcome.error = std::current_exception();
    }
    co_return outcome;
}

}  // namespace engine::detail
