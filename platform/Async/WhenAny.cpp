/*
 * Waits for the first void task to finish, then rethrows its error or returns its index.
 */
#include "platform/Async/WhenAny.h"

namespace engine {

Task<int> WhenAny(std::vector<Task<void>> tasks) {
    const auto state = detail::StartWhenAnyEntries(tasks);
    co_await state->signal;
    if (state->error) std::rethrow_exception(state->error);
    co_return state->winner;
}

}  // namespace engine
