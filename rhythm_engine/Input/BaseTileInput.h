#pragma once

#include <optional>

#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/Math/Vector.h"
#include "rhythm_engine/Input/TileInputEvent.h"

namespace engine {
class Collider;
class Collider2D;
class PointerEventData;
}  // namespace engine

namespace Rhythm {

class IInputHandler;

// The base of the input components that sit on a tile's object beside its view. Each receives the
// engine's pointer events for the tile's collider and hands InputData records to the view's
// IInputHandler.
class BaseTileInput : public engine::Behaviour {
public:
    // A 3D or a 2D collider (set through SetTargetCollider).
    engine::Ref<engine::Component> targetCollider;
    // The component that receives the records; found on the same object when unset.
    engine::Ref<engine::Component> handler;
    // Where the current press began; absent when no press is tracked.
    std::optional<engine::Vector3> startPos;

    // Sets handler to the first component on this object that implements IInputHandler; keeps it when
    // there is none.
    void FindInputHandler();
    // A press counts only when the pointer is over the target collider's object or this component's own.
    bool ValidateInput(const engine::PointerEventData& eventData) const;
    // The world position of the event's current ray hit (the zero vector when the ray hits nothing).
    static engine::Vector3 GetWorldPos(const engine::PointerEventData& eventData);
    void SetTargetCollider(engine::Collider* collider);
    void SetTargetCollider(engine::Collider2D* collider);
    void ResetState();

    virtual void ResetInputState();

protected:
    BaseTileInput() = default;

    void Start() override;
    void OnDisable() override;

    // handler, when it is present and implements IInputHandler.
    IInputHandler* inputHandler() const;
    // Raises the record on the event, then hands it to the handler's hook for its phase.
    void Deliver(TileInputEvent& event, const InputData& data) const;
    // Whether the point lies in the target collider: within 0.01 of its bounding box and of its closest
    // point. False without a collider; a 2D collider is tested in its plane.
    bool IsInsideTargetCollider(const engine::Vector3& point) const;
};

}  // namespace Rhythm
