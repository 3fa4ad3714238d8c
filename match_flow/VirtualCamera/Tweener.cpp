/*
 * Turns a cancellable delay into a yes-or-no answer, so that a step's coroutine can stop early
 * without handling an exception itself.
 */
#include "match_flow/VirtualCamera/Tweener.h"

#include "platform/Async/OperationCanceledException.h"
#include "platform/Async/Waits.h"

namespace MatchFlow {

engine::Task<bool> Tweener::Wait(float seconds, engine::CancellationToken token) {
    try {
        co_await engine::Delay(seconds, engine::DelayType::DeltaTime, token);
    } catch (const engine::OperationCanceledException&) {
        co_return false;
    }
    co_return true;
}

}  // namespace MatchFlow
