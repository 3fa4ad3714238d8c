#pragma once

#include <functional>

#include "platform/Async/CancellationToken.h"
#include "platform/Async/DelayType.h"
#include "platform/Async/Task.h"

// The frame-loop waits. Each is a task that resumes inside a TaskScheduler step on the main thread.
// A token that is already cancelled ends a wait at once with OperationCanceledException; one cancelled
// while it waits ends it at its next tick. So does the ambient token of the routine it runs in.
// A wait cancelled while it waits ends its own task as cancelled without throwing inside it (nothing runs
// there after the wait); the code awaiting it gets OperationCanceledException, so its catch blocks see
// the cancellation and its destructors run as the exception unwinds.
namespace engine {

// Resumes in the Update tick of the next frame, never in the frame it started in.
Task<void> NextFrame(CancellationToken token = {});
// Resumes in the Update tick of the frame `frames` after the one it started in; 0 or less returns at once.
Task<void> DelayFrame(int frames, CancellationToken token = {});
// Resumes in this frame's EndOfFrame tick (the next frame's when this frame's has already run).
Task<void> WaitForEndOfFrame(CancellationToken token = {});

// Sums the frame time of every Update tick after the one it started in and resumes in the first where
// that reaches `seconds` (with 1e-6 s of slack for float frame times). Realtime counts the difference of
// Time::realtimeSinceStartupAsDouble instead. Zero or less returns at once.
Task<void> Delay(double seconds, DelayType type = DelayType::DeltaTime, CancellationToken token = {});

// Tested at once (returning at once when it holds), then once per frame in the Update tick. An exception
// thrown by the predicate ends the wait with it.
Task<void> WaitUntil(std::function<bool()> predicate, CancellationToken token = {});
Task<void> WaitWhile(std::function<bool()> predicate, CancellationToken token = {});

}  // namespace engine
