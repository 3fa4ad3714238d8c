#include "rhythm_engine/Input/HoldInput.h"

#include "platform/Async/Waits.h"
#include "platform/Input/PointerEventData.h"

namespace Rhythm {

void HoldInput::Stop(std::optional<engine::Routine>& routine) {
    if (routine) routine->Stop();
    routine.reset();
}

void HoldInput::StopRoutines() {
    Stop(holdRoutine);
    Stop(endDelayRoutine);
    startPos.reset();
    isHolding = false;
    holdingPointerId = -1;
}

void HoldInput::ResetInputState() {
    StopRoutines();
    currentWorldPos = engine::Vector3(0);
}

void HoldInput::OnDisable() {
    StopRoutines();
}

void HoldInput::Raise(InputPhase phase) {
    Deliver(OnHold, InputData(phase, currentWorldPos, engine::Vector3(0), 0));
}

void HoldInput::OnPointerDown(engine::PointerEventData& eventData) {
    if (!ValidateInput(eventData)) return;
    const bool releasing = endDelayRoutine && endDelayRoutine->IsRunning();
    Stop(endDelayRoutine);
    if (isHolding || IsHoldRoutineAlive()) {
        // The held pointer is already up, so the new one takes the hold over; otherwise nothing could
        // release it any more.
        if (releasing) holdingPointerId = eventData.pointerId;
        return;
    }
    startPos = GetWorldPos(eventData);
    currentWorldPos = *startPos;
    isHolding = true;
    holdingPointerId = eventData.pointerId;
    Raise(InputPhase::Start);
    // The routine's first step runs inside this call and may already finish it.
    holdRoutine = StartCoroutine([this] { return HoldRoutine(); });
    if (!IsHoldRoutineAlive()) holdRoutine.reset();
}

void HoldInput::OnPointerMove(engine::PointerEventData& eventData) {
    if (!startPos || !isHolding || eventData.pointerId != holdingPointerId) return;
    currentWorldPos = GetWorldPos(eventData);
}

void HoldInput::OnPointerUp(engine::PointerEventData& eventData) {
    if (!isHolding || !startPos || eventData.pointerId != holdingPointerId) return;
    Stop(endDelayRoutine);
    endDelayRoutine = StartCoroutine([this] { return EndDelayRoutine(); });
}

engine::Task<void> HoldInput::HoldRoutine() {
    for (;;) {
        if (!isHolding || !startPos) {
            holdRoutine.reset();
            co_return;
        }
        if (!targetCollider || IsInsideTargetCollider(currentWorldPos)) {
            Raise(InputPhase::Progress);
            co_await engine::NextFrame();
            continue;
        }
        // The pointer's last known position has left the collider (or the collider moved away from it).
        // That ends the hold, so a pending release has nothing left to end.
        Stop(endDelayRoutine);
        Raise(InputPhase::End);
        holdRoutine.reset();
        startPos.reset();
        isHolding = false;
        co_return;
    }
}

engine::Task<void> HoldInput::EndDelayRoutine() {
    co_await engine::Delay(kReleaseDelay);
    isHolding = false;
    holdingPointerId = -1;
    Stop(holdRoutine);
    Raise(InputPhase::End);
    endDelayRoutine.reset();
    startPos.reset();
}

}  // namespace Rhythm
