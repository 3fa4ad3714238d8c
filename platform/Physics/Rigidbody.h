#pragma once

#include "platform/Core/Component.h"

namespace engine {

// Physical body settings of an object and its colliders; no simulation runs, so only the state is kept.
class Rigidbody final : public Component {
public:
    bool isKinematic = false;
    bool useGravity = true;
    float mass = 1.0f;
};

}  // namespace engine
