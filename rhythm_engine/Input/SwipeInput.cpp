/*
 * Turns a press and its drag into swipe records. A press stores its world and screen positions,
 * and drags are measured against them until one is long enough to report the End. A release before
 * that reports an End without a direction.
 */
#include "rhythm_engine/Input/SwipeInput.h"

#include "platform/Input/PointerEventData.h"
#include "rhythm_engine/Input/DirectionUtil.h"

namespace Rhythm {

void SwipeInput::ResetInputState() {
    startPos.reset();
    swipeTriggered = false;
    startScreenPos = engine::Vector2(0);
}

void SwipeInput::OnPointerDown(engine::PointerEventData& eventData) {
    if (!ValidateInput(eventData)) return;
    startPos = GetWorldPos(eventData);
    startScreenPos = eventData.position;
    Deliver(OnSwipe, InputData(InputPhase::Start, *startPos, engine::Vector3(0), 0));
    swipeTriggered = false;
}

void SwipeInput::OnDrag(engine::PointerEventData& eventData) {
    if (!startPos || swipeTriggered) return;
    const engine::Vector3 hit = GetWorldPos(eventData);
    // A ray that hits nothing reports the zero vector.
    if (glm::dot(hit, hit) < 1e-10f) return;
    // Distance and direction are judged in screen pixels, while the reported delta is the world
    // movement between the two ray hits.
    const engine::Vector2 moved = eventData.position - startScreenPos;
    if (!DirectionUtil::IsValidSwipeDistance(engine::Vector3(moved, 0.0f), minSwipeDistance)) return;
    const uint8_t direction = DirectionUtil::GetDirection(engine::Vector3(moved, 0.0f));
    Deliver(OnSwipe, InputData(InputPhase::End, hit, hit - *startPos, direction));
    // Either of these two stops later drags and the release from reporting a second End for this
    // press.
    startPos.reset();
    swipeTriggered = true;
}

void SwipeInput::OnPointerUp(engine::PointerEventData& eventData) {
    if (!ValidateInput(eventData) || swipeTriggered || !startPos) return;
    Deliver(OnSwipe,
            InputData(InputPhase::End, GetWorldPos(eventData), engine::Vector3(0), DirectionUtil::None));
}

}  // namespace Rhythm
