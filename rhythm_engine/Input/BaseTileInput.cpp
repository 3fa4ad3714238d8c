#include "rhythm_engine/Input/BaseTileInput.h"

#include "platform/Core/GameObject.h"
#include "platform/Input/PointerEventData.h"
#include "platform/Physics/Collider.h"
#include "platform/Physics/Collider2D.h"
#include "rhythm_engine/Input/IInputHandler.h"

namespace {

// Points nearer than this to a collider's surface count as inside it.
constexpr float kContactTolerance = 0.01f;

}  // namespace

void BaseTileInput::Start() {
    if (!handler) FindInputHandler();
}

void BaseTileInput::OnDisable() {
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
    return handler ? dynamic_cast<IInputHandler*>(handler.get()) : nullptr;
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

void BaseTileInput::ResetInputState() {
    startPos.reset();
}

bool BaseTileInput::IsInsideTargetCollider(const engine::Vector3& point) const {
    if (const auto* collider = dynamic_cast<const engine::Collider*>(targetCollider.get())) {
        if (!collider->bounds().Contains(point)) return false;
        return glm::length(collider->ClosestPoint(point) - point) < kContactTolerance;
    }
    if (const auto* collider = dynamic_cast<const engine::Collider2D*>(targetCollider.get())) {
        const engine::Bounds box = collider->bounds();
        const engine::Vector2 flat(point);
        if (flat.x < box.min().x || flat.x > box.max().x || flat.y < box.min().y || flat.y > box.max().y)
            return false;
        return glm::length(collider->ClosestPoint(flat) - flat) < kContactTolerance;
    }
    return false;
}
