/*
 * Holds what tile input components share: where a press began, which collider it must hit, and who
 * receives the resulting records. Start looks for a receiver among the object's own components
 * unless one is set, ValidateInput and IsInsideTargetCollider judge the pointer and its position,
 * and Deliver sends a record to the event's listeners and then to the receiver. In this code
 * startPos is only cleared, on disable and by the two resets.
 */
#include "rhythm_engine/Input/BaseTileInput.h"

#include "platform/Core/GameObject.h"
#include "platform/Input/PointerEventData.h"
#include "platform/Physics/Collider.h"
#include "platform/Physics/Collider2D.h"
#include "rhythm_engine/Input/IInputHandler.h"

namespace Rhythm {

namespace {

// Points nearer than this to a collider's surface count as inside it.
constexpr float kContactTolerance = 0.01f;

// A ray hit on a face lands a rounding error either side of it, so the bounding box gets the same tolerance.
bool NearBounds(engine::Bounds bounds, const engine::Vector3& point) {
    // Expand grows the full size, half on each side, so twice the tolerance moves each face out by
    // 0.01.
    bounds.Expand(2.0f * kContactTolerance);
    return bounds.Contains(point);
}

}  // namespace

void BaseTileInput::Start() {
    if (!handler) FindInputHandler();
}

void BaseTileInput::OnDisable() {
    // Drops a press in progress so it can't carry over to the next enable.
    startPos.reset();
}

void BaseTileInput::FindInputHandler() {
    for (const auto& component : gameObject()->components()) {
        if (dynamic_cast<IInputHandler*>(component.get())) {
            handler = component.get();
            return;
        }
    }
}

IInputHandler* BaseTileInput::inputHandler() const {
    // handler can hold any component, so the cast is repeated here and gives null for one that
    // doesn't implement IInputHandler.
    return handler ? dynamic_cast<IInputHandler*>(handler.get()) : nullptr;
}

void BaseTileInput::Deliver(TileInputEvent& event, const InputData& data) const {
    event.Invoke(data);
    // Looked up after the listeners ran, so a handler they changed is the one that gets the
    // record.
    IInputHandler* target = inputHandler();
    if (!target) return;
    switch (data.phase()) {
        case InputPhase::Start:
            target->OnInputBegin(data);
            return;
        case InputPhase::Progress:
            target->OnInputUpdate(data);
            return;
        case InputPhase::End:
            target->OnInputEnd(data);
            return;
    }
}

bool BaseTileInput::ValidateInput(const engine::PointerEventData& eventData) const {
    const engine::GameObject* entered = eventData.pointerEnter.get();
    if (!entered) return false;
    if (entered == gameObject()) return true;
    return targetCollider && entered == targetCollider->gameObject();
}

engine::Vector3 BaseTileInput::GetWorldPos(const engine::PointerEventData& eventData) {
    return eventData.pointerCurrentRaycast.worldPosition;
}

void BaseTileInput::SetTargetCollider(engine::Collider* collider) {
    targetCollider = collider;
}

void BaseTileInput::SetTargetCollider(engine::Collider2D* collider) {
    targetCollider = collider;
}

void BaseTileInput::ResetState() {
    startPos.reset();
}

// Virtual, unlike ResetState, so a derived class can clear state of its own too.
void BaseTileInput::ResetInputState() {
    startPos.reset();
}

bool BaseTileInput::IsInsideTargetCollider(const engine::Vector3& point) const {
    if (const auto* collider = dynamic_cast<const engine::Collider*>(targetCollider.get())) {
        // Both tests must pass. For a point inside, ClosestPoint returns the point itself and the
        // distance is 0; a point 0.005 off a face passes, one 0.02 off fails.
        return NearBounds(collider->bounds(), point) &&
               glm::length(collider->ClosestPoint(point) - point) < kContactTolerance;
    }
    if (const auto* collider = dynamic_cast<const engine::Collider2D*>(targetCollider.get())) {
        // The point's z is dropped and the collider's own depth takes its place in the box test,
        // so only x and y decide.
        const engine::Vector2 flat(point);
        return NearBounds(collider->bounds(), engine::Vector3(flat, collider->depth())) &&
               glm::length(collider->ClosestPoint(flat) - flat) < kContactTolerance;
    }
    return false;
}

}  // namespace Rhythm
