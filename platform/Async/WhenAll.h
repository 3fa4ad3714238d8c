#pragma once

#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/Async/AmbientToken.h"
#include "platform/Async/Task.h"
#include "platform/Async/TaskSignal.h"

// WhenAll waits for every task, then rethrows the first failure in task order (a fault before a
// cancellation; further faults are logged so that none goes unseen), or returns the results.
// It always waits for all of them, also when the caller's routine is cancelled meanwhile, so tasks that
// point into the caller's frame never outlive it; the caller then sees the cancellation when it resumes.
namespace engine {
namespace detail {

template <typename T>
using SlotValue = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

// void when every task is a Task<void>; otherwise a tuple with std::monostate for the void ones.
template <typename... Ts>
using WhenAllResult = std::conditional_t<(std::is_void_v<Ts> && ...), void, std::tuple<SlotValue<Ts>...>>;

std::exception_ptr FirstFailure(const std::vector<std::exception_ptr>& errors);

template <typename Slots>
struct WhenAllState {
    explicit WhenAllState(std::size_t count) : errors(count), remaining(count) {
        if (count == 0) signal.Set();
    }
    void Arrive() {
        if (--remaining == 0) signal.Set();
    }

    Slots slots;
    std::vector<std::exception_ptr> errors;
    std::size_t remaining;
    TaskSignal signal;
};

template <std::size_t I, typename T, typename State>
Task<void> WhenAllTupleEntry(Task<T> task, std::shared_ptr<State> state) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
            std::get<I>(state->slots).emplace();
        } else {
            std::get<I>(state->slots).emplace(co_await std::move(task));
        }
    } catch (...) {
        state->errors[I] = std::current_exception();
    }
    state->Arrive();
}

template <typename T, typename State>
Task<void> WhenAllVectorEntry(Task<T> task, std::size_t index, std::shared_ptr<State> state) {
    try {
        if constexpr (std::is_void_v<T>)
            co_await std::move(task);
        else
            state->slots[index].emplace(co_await std::move(task));
    } catch (...) {
        state->errors[index] = std::current_exception();
    }
    state->Arrive();
}

// The entries wait for their tasks whatever happens to the caller's routine, so they run detached from it.
template <typename State, typename... Ts, std::size_t... I>
void StartWhenAllEntries(const std::shared_ptr<State>& state, std::index_sequence<I...>, Task<Ts>&... tasks) {
    const AmbientToken::Scope detached{CancellationToken::None()};
    (WhenAllTupleEntry<I>(std::move(tasks), state).Forget(), ...);
}

template <typename T, typename State>
void StartWhenAllEntries(const std::shared_ptr<State>& state, std::vector<Task<T>>& tasks) {
    const AmbientToken::Scope detached{CancellationToken::None()};
    for (std::size_t i = 0; i < tasks.size(); ++i)
        WhenAllVectorEntry(std::move(tasks[i]), i, state).Forget();
}

}  // namespace detail

template <typename... Ts>
Task<detail::WhenAllResult<Ts...>> WhenAll(Task<Ts>... tasks) {
    using Result = detail::WhenAllResult<Ts...>;
    using State = detail::WhenAllState<std::tuple<std::optional<detail::SlotValue<Ts>>...>>;
    const auto state = std::make_shared<State>(sizeof...(Ts));
    detail::StartWhenAllEntries(state, std::index_sequence_for<Ts...>{}, tasks...);
    co_await state->signal;
    if (const auto failure = detail::FirstFailure(state->errors)) std::rethrow_exception(failure);
    if constexpr (!std::is_void_v<Result>)
        co_return std::apply([](auto&... slots) { return Result(std::move(*slots)...); }, state->slots);
}

template <typename T>
requires(!std::is_void_v<T>) Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    using State = detail::WhenAllState<std::vector<std::optional<T>>>;
    const auto state = std::make_shared<State>(tasks.size());
    state->slots.resize(tasks.size());
    detail::StartWhenAllEntries(state, tasks);
    co_await state->signal;
    if (const auto failure = detail::FirstFailure(state->errors)) std::rethrow_exception(failure);
    std::vector<T> results;
    results.reserve(state->slots.size());
    for (auto& slot : state->slots)
        results.push_back(std::move(*slot));
    co_return results;
}

Task<void> WhenAll(std::vector<Task<void>> tasks);

}  // namespace engine
