/*
 * Cancels the drift of chosen bones by shifting the whole model each frame. LateUpdate starts or
 * ends each pin's hold, can reduce the root's rotation to its yaw, then has Correct compare held
 * bones with their anchors and move the root. Anchors sit beside the root under its parent and are
 * compared in that parent's space, so a moving parent does not count as drift.
 */
#include "match_flow/Stage/PinBone.h"

#include <cmath>

#include "platform/Core/GameObject.h"
#include "platform/Math/Mathf.h"

namespace MatchFlow {
namespace {

engine::Vector3 MultiplyPoint(const engine::Matrix4x4& m, const engine::Vector3& p) {
    return engine::Vector3(m * engine::Vector4(p, 1));
}

}  // namespace

float PinBone::Yaw(const engine::Quaternion& rotation) {
    const engine::Vector3 f = rotation * engine::Vector3(0, 0, 1);
    // This horizontal length is zero when forward points straight up or down, and dividing by it
    // would give no usable angle. A forward of (1, 0, 0) gives Atan2(1, 0), so 90 degrees.
    const float l = std::sqrt(f.x * f.x + f.z * f.z);
    if (l <= 1e-5f) return 0;
    return engine::Mathf::Atan2(f.x / l, f.z / l) * engine::Mathf::Rad2Deg;
}

engine::Matrix4x4 PinBone::ParentWorldToLocal() const {
    const engine::Transform* parent = Parent();
    return parent ? parent->worldToLocalMatrix() : engine::Matrix4x4(1);
}

void PinBone::PlaceAnchor(Pin& pin, const engine::Matrix4x4& worldToParent) {
    engine::Transform* parent = Parent();
    if (!pin.anchor) {
        engine::GameObject* anchor =
            engine::GameObject::Create("[PinAnchor] " + pin.bone->gameObject()->name());
        anchor->hideFlags = engine::HideFlags::HideAndDontSave;
        // The anchor goes under the root's parent, because under the root it would follow each
        // correction and the drift would not shrink.
        if (parent) anchor->transform()->SetParent(parent, false);
        pin.anchor = anchor->transform();
    }
    if (parent)
        pin.anchor->setLocalPosition(MultiplyPoint(worldToParent, pin.bone->position()));
    else
        pin.anchor->setPosition(pin.bone->position());
    pin.anchor->setLocalRotation(engine::Quaternion(1, 0, 0, 0));
    pin.anchor->setLocalScale(engine::Vector3(1));
    pin.isPinned = true;
}

void PinBone::LateUpdate() {
    const engine::Matrix4x4 worldToParent = ParentWorldToLocal();
    int n = 0;
    for (Pin& pin : pins) {
        if (!pin.bone) continue;
        // A pin that lost its anchor (the component was disabled) is held again where the bone is now.
        if (pin.pin && (!pin.isPinned || !pin.anchor)) {
            PlaceAnchor(pin, worldToParent);
        } else if (!pin.pin && pin.isPinned) {
            pin.isPinned = false;
        }
        if (pin.isPinned) ++n;
    }
    // With nothing held the root is left untouched, its rotation included.
    if (n == 0) return;

    if (yawOnly) {
        // Turning the root swings the bones about it, so this comes before Correct, which then
        // cancels that shift too.
        const float yaw = Yaw(transform()->rotation());
        transform()->setRotation(glm::angleAxis(yaw * engine::Mathf::Deg2Rad, engine::Vector3(0, 1, 0)));
    }
    // The second pass removes what the first left over.
    Correct();
    Correct();
}

void PinBone::Correct() {
    engine::Transform* parent = Parent();
    const engine::Matrix4x4 worldToParent = ParentWorldToLocal();
    engine::Vector3 d(0);
    int n = 0;
    for (const Pin& pin : pins) {
        if (!pin.bone || !pin.isPinned || !pin.anchor) continue;
        const engine::Vector3 bone = MultiplyPoint(worldToParent, pin.bone->position());
        engine::Vector3 anchor;
        // An anchor under the current parent already stores its position in the space compared
        // here; otherwise it is converted from world space.
        if (pin.anchor->parent() == parent)
            anchor = pin.anchor->localPosition();
        else if (parent)
            anchor = MultiplyPoint(worldToParent, pin.anchor->position());
        else
            anchor = pin.anchor->position();
        const engine::Vector3 drift = bone - anchor;
        if (pin.lockXZ) {
            d.x += drift.x;
            d.z += drift.z;
        }
        if (pin.lockY) d.y += drift.y;
        ++n;
    }
    if (n == 0) return;
    // The root can only shift as a whole, so it takes the mean: two pins drifting 0.2 and 0.4
    // along x move it by -0.3.
    const engine::Vector3 move = -d / static_cast<float>(n);
    if (parent)
        transform()->setLocalPosition(transform()->localPosition() + move);
    else
        transform()->setPosition(transform()->position() + move);
}

void PinBone::OnDisable() {
    for (Pin& pin : pins) {
        if (pin.anchor) engine::Object::Destroy(pin.anchor->gameObject());
        pin.anchor = nullptr;
    }
}

}  // namespace MatchFlow
