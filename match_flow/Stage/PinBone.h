#pragma once

#include <string>
#include <vector>

#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/Core/Transform.h"
#include "platform/Math/Vector.h"

namespace MatchFlow {

// Holds chosen bones of an animated model in place (a dancer's feet, say) by moving the model's root
// against their drift after the animations have been applied.
class PinBone final : public engine::Behaviour {
public:
    struct Pin {
        engine::Ref<engine::Transform> bone;
        // Pinning wanted.
        bool pin = false;
        // Hold the horizontal position.
        bool lockXZ = true;
        // Hold the height.
        bool lockY = true;
        // The bone is held now.
        bool isPinned = false;
        // Where the bone is held; made at run time, hidden and never saved.
        engine::Ref<engine::Transform> anchor;
    };

    std::vector<Pin> pins;
    // Keep only the root's rotation about the vertical axis.
    bool yawOnly = true;
    // Editor drawing settings; nothing is drawn here.
    bool drawGizmos = true;
    float gizmoSize = 0.02f;
    engine::Color boneColor{0.8f, 0.9f, 1, 1};
    engine::Color anchorColor{0.2f, 1, 0.2f, 1};

    engine::Transform* Root() const { return transform(); }
    engine::Transform* Parent() const { return transform()->parent(); }

    // Degrees about the vertical axis that the rotation turns the forward axis by; 0 looking straight up
    // or down.
    static float Yaw(const engine::Quaternion& rotation);

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    engine::Matrix4x4 ParentWorldToLocal() const;
    void PlaceAnchor(Pin& pin, const engine::Matrix4x4& worldToParent);
    void Correct();
};

}  // namespace MatchFlow
