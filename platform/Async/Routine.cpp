/*
 * Starts routines under an owner's token and stops them through a linked source of their own.
 */
#include "platform/Async/Routine.h"

#include "platform/Memory/PoolAllocator.h"

namespace engine {

namespace detail {

std::shared_ptr<CancellationTokenSource> MakeRoutineStop(const CancellationToken& owner) {
    return MakePooled<CancellationTokenSource>(CancellationTokenSource::CreateLinkedTokenSource(owner));
}

}  // namespace detail

Task<void> StartRoutine(CancellationToken token, RoutineBody body) {
    // Must precede RunRoutine, whose promise captures the ambient token on creation.
    const AmbientToken::Scope scope(std::move(token));
    return detail::RunRoutine(std::move(body), nullptr);
}

void Routine::Stop() {
    if (_stop) _stop->Cancel();
}

}  // namespace engine
