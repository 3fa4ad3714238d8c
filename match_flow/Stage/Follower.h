#pragma once

#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/Core/Transform.h"
#include "platform/Math/Vector.h"

namespace MatchFlow {

// Keeps its object at a target's position plus an offset, axis by axis; a frozen axis keeps the object's
// own coordinate (a dancer's shadow stays on the floor while it follows the hips).
class Follower : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> Target;
    engine::Vector3 Offset{0, 0, 0};
    bool FreezeX = false;
    bool FreezeY = false;
    bool FreezeZ = false;

protected:
    // After the frame's animations have moved the target.
    void LateUpdate() override;
};

}  // namespace MatchFlow
