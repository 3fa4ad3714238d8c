#include "platform/Async/Routine.h"

#include "platform/Async/AmbientToken.h"
#include "platform/Async/OperationCanceledException.h"

namespace engine {
namespace {

// The frame owns the body and, for a Routine, its stop source, which links it to the owner's token.
Task<void> RunRoutine(RoutineBody body, [[maybe_unused]] std::shared_ptr<CancellationTokenSource> stop) {
    try {
        co_await body();
    } catch (const OperationCanceledException&) {
    }
}

}  // namespace

Task<void> StartRoutine(CancellationToken token, RoutineBody body) {
    const AmbientToken::Scope scope(std::move(token));
    return RunRoutine(std::move(body), nullptr);
}

Routine Routine::Start(const CancellationToken& owner, RoutineBody body) {
    Routine routine;
    routine._stop =
        std::make_shared<CancellationTokenSource>(CancellationTokenSource::CreateLinkedTokenSource(owner));
    const AmbientToken::Scope scope(routine._stop->token());
    routine._task = RunRoutine(std::move(body), routine._stop);
    return routine;
}

void Routine::Stop() {
    if (_stop) _stop->Cancel();
}

}  // namespace engine
