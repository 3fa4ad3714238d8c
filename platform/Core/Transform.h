#pragma once

#include <string_view>

#include "platform/Core/Component.h"
#include "platform/Math/Vector.h"

namespace engine {

// Position, rotation and scale relative to the parent, and the hierarchy of game objects.
// Axes follow the engine's convention: +X right, +Y up, +Z forward; Euler angles are degrees applied Z, X, Y.
class Transform final : public Component {
public:
    Transform() = default;

    const Vector3& localPosition() const { return _localPosition; }
    void setLocalPosition(const Vector3& position) {
        _localPosition = position;
        MarkWorldChanged();
    }
    const Quaternion& localRotation() const { return _localRotation; }
    void setLocalRotation(const Quaternion& rotation);
    const Vector3& localScale() const { return _localScale; }
    void setLocalScale(const Vector3& scale) {
        _localScale = scale;
        MarkWorldChanged();
    }
    Vector3 localEulerAngles() const;
    void setLocalEulerAngles(const Vector3& degrees);

    Vector3 position() const;
    void setPosition(const Vector3& position);
    Quaternion rotation() const;
    void setRotation(const Quaternion& rotation);
    Vector3 eulerAngles() const;
    void setEulerAngles(const Vector3& degrees);
    // World scale, ignoring any skew from rotated, non-uniformly scaled parents.
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3(0, 0, 1); }
    Vector3 up() const { return rotation() * Vector3(0, 1, 0); }
    Vector3 right() const { return rotation() * Vector3(1, 0, 0); }

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    Vector3 TransformDirection(const Vector3& direction) const;
    Vector3 InverseTransformDirection(const Vector3& direction) const;
    Vector3 TransformVector(const Vector3& vector) const;
    Vector3 InverseTransformVector(const Vector3& vector) const;

    void Translate(const Vector3& offset, bool relativeToSelf = true);
    void Rotate(const Vector3& degrees, bool relativeToSelf = true);
    void LookAt(const Vector3& target, const Vector3& worldUp = Vector3(0, 1, 0));

    Transform* parent() const;
    // Moves this object under parent (a root of its scene when null), keeping its world pose when asked.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const;
    Transform* GetChild(int index) const;
    // A direct child by name, or a '/'-separated path of names below this transform; inactive ones too.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

private:
    // Marks the world matrices of this transform and of every descendant to be computed anew. A stale
    // transform's descendants are all stale, so the walk stops at the first one already marked; a tile
    // moved every frame is mostly stale already, so that test is made here.
    void MarkWorldChanged() {
        if (!_localToWorldStale) MarkSubtreeChanged();
    }
    void MarkSubtreeChanged();

    Vector3 _localPosition{0, 0, 0};
    Quaternion _localRotation{1, 0, 0, 0};
    Vector3 _localScale{1, 1, 1};
    // Beside the local pose, so that moving an object touches one cache line.
    mutable bool _localToWorldStale = true;
    mutable bool _worldToLocalStale = true;
    // Placing the tiles reads world matrices every frame; they are kept until a local pose or a parent
    // changes, computed by the same arithmetic as anew.
    mutable Matrix4x4 _localToWorld{1.0f};
    mutable Matrix4x4 _worldToLocal{1.0f};
};

}  // namespace engine
