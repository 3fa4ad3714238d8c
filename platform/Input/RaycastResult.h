#pragma once

#include "platform/Core/GameObject.h"
#include "platform/Core/Ref.h"
#include "platform/Math/Vector.h"

namespace engine {

class BaseRaycaster;

// One object under a pointer: what was hit, how far along the ray and where in the world. An empty
// result (nothing hit) has no object and the zero vector as its world position.
struct RaycastResult {
    Ref<GameObject> gameObject;
    const BaseRaycaster* module = nullptr;
    float distance = 0.0f;
    Vector3 worldPosition{0, 0, 0};
    Vector3 worldNormal{0, 0, 0};
    Vector2 screenPosition{0, 0};

    bool isValid() const { return static_cast<bool>(gameObject); }
};

}  // namespace engine
