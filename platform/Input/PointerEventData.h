#pragma once

#include <cstdint>
#include <vector>

#include "platform/Core/GameObject.h"
#include "platform/Core/Ref.h"
#include "platform/Input/RaycastResult.h"
#include "platform/Math/Vector.h"

namespace engine {

// The state of one pointer as the event system keeps it from press to release, handed to every pointer
// handler. Screen positions are in pixels.
class PointerEventData {
public:
    explicit PointerEventData(int32_t pointerId = 0) : pointerId(pointerId) {}

    int32_t pointerId = 0;
    Vector2 position{0, 0};
    Vector2 pressPosition{0, 0};
    // Screen movement of the change being handled; zero for a press or a release.
    Vector2 delta{0, 0};
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // The object that took the press (a down handler, else a click handler, on the hit object or a parent).
    Ref<GameObject> pointerPress;
    // The object hit at the press, whether or not it handles it.
    Ref<GameObject> rawPointerPress;
    // The object the pointer is over.
    Ref<GameObject> pointerEnter;
    // The object that receives the drag events of this press.
    Ref<GameObject> pointerDrag;
    // The pointer's entered object and each parent below the common root with the previous one.
    std::vector<Ref<GameObject>> hovered;
    bool dragging = false;
    bool eligibleForClick = false;

    bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }
};

}  // namespace engine
