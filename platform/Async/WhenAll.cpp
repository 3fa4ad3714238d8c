/*
 * Joins a list of void tasks by starting one entry per task on a shared state and resuming at its
 * signal, then picks which of the collected errors the caller sees.
 */
#include "platform/Async/WhenAll.h"

#include "platform/Log/Debug.h"

namespace engine {
namespace detail {

std::exception_ptr FirstFailure(const std::vector<std::exception_ptr>& errors) {
    std::exception_ptr fault;
    std::exception_ptr cancellation;
    for (const auto& error : errors) {
        if (!error) continue;
        if (IsCancellation(error)) {
            if (!cancellation) cancellation = error;
        } else if (!fault) {
            fault = error;
        } else {
            Debug::LogException(error);
        }
    }
    // For the errors cancelled, A, B this returns A and has logged B; it is null when no task
    // failed.
    return fault ? fault : cancellation;
}

}  // namespace detail

Task<void> WhenAll(std::vector<Task<void>> tasks) {
    using State = detail::WhenAllState<std::monostate>;
    const auto state = std::make_shared<State>(tasks.size());
    detail::StartWhenAllEntries(state, tasks);
    co_await state->signal;
    if (const auto failure = detail::FirstFailure(state->errors)) std::rethrow_exception(failure);
}

}  // namespace engine
