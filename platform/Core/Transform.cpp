/*
 * Turns the stored local pose into world poses and edits the hierarchy that game objects own.
 * Points and vectors go through two cached matrices, while rotations and directions multiply
 * quaternions up the parent chain and so ignore scale. World setters convert their argument into
 * the parent's space, store it as local pose and mark the caches of the subtree stale; the
 * matrices are computed again when next read. SetParent moves ownership between child lists and
 * scene roots, then tells World if the object's active state changed.
 */
#include "platform/Core/Transform.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>

#include <algorithm>
#include <cmath>

#include "platform/Core/GameObject.h"
#include "platform/Core/Scene.h"
#include "platform/Core/SceneManager.h"
#include "platform/Core/World.h"
#include "platform/Log/Debug.h"

namespace engine {
namespace {

// The angles come in as x, y, z, but the matrix is built as Y * X * Z, so Z acts on a vector
// first. ToEulerDegrees must use the same order or the angles would not survive a round trip.
Quaternion FromEulerDegrees(const Vector3& degrees) {
    const Vector3 radians = glm::radians(degrees);
    return glm::normalize(glm::quat_cast(glm::eulerAngleYXZ(radians.y, radians.x, radians.z)));
}

// Brings an angle into [0, 360). fmod keeps the sign of its input: 725 gives 5, while -90 stays
// -90 and becomes 270 in the next step.
float NormalizeDegrees(float degrees) {
    float result = std::fmod(degrees, 360.0f);
    if (result < 0) result += 360.0f;
    // Rounding can bring a tiny negative angle up to exactly 360.
    return result >= 360.0f ? 0.0f : result;
}

// Returns one triple for the rotation, which need not be the one it was set from: x is extracted
// between -90 and 90 degrees, so (100, 0, 0) comes back as about (80, 180, 180).
Vector3 ToEulerDegrees(const Quaternion& rotation) {
    float y = 0, x = 0, z = 0;
    glm::extractEulerAngleYXZ(glm::mat4_cast(rotation), y, x, z);
    return {NormalizeDegrees(glm::degrees(x)), NormalizeDegrees(glm::degrees(y)),
            NormalizeDegrees(glm::degrees(z))};
}

// Yields 0 on an axis where the parent is flattened to zero scale, which keeps infinities and NaN
// out of the local scale.
float SafeDivide(float value, float by) {
    return by == 0.0f ? 0.0f : value / by;
}

}  // namespace

// Normalizing here keeps rounding from building up when Rotate multiplies onto the stored rotation
// again and again.
void Transform::setLocalRotation(const Quaternion& rotation) {
    _localRotation = glm::normalize(rotation);
    MarkWorldChanged();
}

Vector3 Transform::localEulerAngles() const {
    return ToEulerDegrees(_localRotation);
}
void Transform::setLocalEulerAngles(const Vector3& degrees) {
    _localRotation = FromEulerDegrees(degrees);
    MarkWorldChanged();
}

// The parent's matrix includes its scale: under a parent at (10, 0, 0) with scale 2 and no
// rotation, local (1, 0, 0) lies at (12, 0, 0).
Vector3 Transform::position() const {
    const Transform* parentTransform = parent();
    return parentTransform ? parentTransform->TransformPoint(_localPosition) : _localPosition;
}

void Transform::setPosition(const Vector3& position) {
    const Transform* parentTransform = parent();
    _localPosition = parentTransform ? parentTransform->InverseTransformPoint(position) : position;
    MarkWorldChanged();
}

// Recurses to the root without a cache. The parent stands on the left because the local rotation
// applies first.
Quaternion Transform::rotation() const {
    const Transform* parentTransform = parent();
    return parentTransform ? parentTransform->rotation() * _localRotation : _localRotation;
}

void Transform::setRotation(const Quaternion& rotation) {
    const Transform* parentTransform = parent();
    // Solves world = parent * local for local, hence the inverse on the left.
    _localRotation =
        glm::normalize(parentTransform ? glm::inverse(parentTransform->rotation()) * rotation : rotation);
    MarkWorldChanged();
}

Vector3 Transform::eulerAngles() const {
    return ToEulerDegrees(rotation());
}
void Transform::setEulerAngles(const Vector3& degrees) {
    setRotation(FromEulerDegrees(degrees));
}

Vector3 Transform::lossyScale() const {
    const Transform* parentTransform = parent();
    return parentTransform ? parentTransform->lossyScale() * _localScale : _localScale;
}

// A matrix that is not stale can be returned at once because a changed pose or parent marks the
// whole subtree below it.
Matrix4x4 Transform::localToWorldMatrix() const {
    if (!_localToWorldStale) return _localToWorld;
    const Matrix4x4 local = glm::translate(Matrix4x4(1.0f), _localPosition) * glm::mat4_cast(_localRotation) *
                            glm::scale(Matrix4x4(1.0f), _localScale);
    const Transform* parentTransform = parent();
    // Asking the parent first also refreshes every stale ancestor. So a fresh transform has no
    // stale ancestor, which is the rule that lets MarkWorldChanged stop at the first stale one.
    _localToWorld = parentTransform ? parentTransform->localToWorldMatrix() * local : local;
    _localToWorldStale = false;
    return _localToWorld;
}

// Refreshing localToWorld leaves _worldToLocalStale set, so the costlier inverse is computed when
// somebody asks for it.
Matrix4x4 Transform::worldToLocalMatrix() const {
    if (!_worldToLocalStale && !_localToWorldStale) return _worldToLocal;
    _worldToLocal = glm::inverse(localToWorldMatrix());
    _worldToLocalStale = false;
    return _worldToLocal;
}

void Transform::MarkSubtreeChanged() {
    _localToWorldStale = true;
    _worldToLocalStale = true;
    const GameObject* self = gameObject();
    // Without a game object there are no children to mark.
    if (!self) return;
    for (const auto& child : self->_children)
        child->transform()->MarkWorldChanged();
}

// The fourth component 1 lets the matrix's translation act on the point; TransformVector passes 0
// to leave it out.
Vector3 Transform::TransformPoint(const Vector3& point) const {
    return Vector3(localToWorldMatrix() * Vector4(point, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    return Vector3(worldToLocalMatrix() * Vector4(point, 1.0f));
}

// Keeps the length. Under a scale of 2, (1, 0, 0) stays one unit long here but becomes two units
// in TransformVector.
Vector3 Transform::TransformDirection(const Vector3& direction) const {
    return rotation() * direction;
}
Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return glm::inverse(rotation()) * direction;
}
Vector3 Transform::TransformVector(const Vector3& vector) const {
    return Vector3(localToWorldMatrix() * Vector4(vector, 0.0f));
}
Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
    return Vector3(worldToLocalMatrix() * Vector4(vector, 0.0f));
}

// The offset is turned but not scaled, so its length is in world units in both modes.
void Transform::Translate(const Vector3& offset, bool relativeToSelf) {
    setPosition(position() + (relativeToSelf ? TransformDirection(offset) : offset));
}

// Multiplying the delta on the right turns about the object's own axes, on the left about the
// world's.
void Transform::Rotate(const Vector3& degrees, bool relativeToSelf) {
    const Quaternion delta = FromEulerDegrees(degrees);
    if (relativeToSelf) {
        setLocalRotation(_localRotation * delta);
    } else {
        setRotation(delta * rotation());
    }
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
    const Vector3 direction = target - position();
    // A target at this very position gives no direction to normalize, so the rotation stays as it
    // is.
    if (glm::length(direction) < 1e-6f) return;
    setRotation(glm::quatLookAtLH(glm::normalize(direction), worldUp));
}

Transform* Transform::parent() const {
    GameObject* parentObject = gameObject()->_parent;
    return parentObject ? parentObject->transform() : nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent() || destroyed()) return;
    // A cycle would make the walks up the parents endless and leave the objects owning each other.
    if (newParent && (newParent == this || newParent->IsChildOf(this))) {
        Debug::LogError("[Transform] Cannot parent '" + name() + "' under itself or one of its children");
        return;
    }
    GameObject* self = gameObject();
    const bool wasActive = self->activeInHierarchy();
    // The world pose has to be read before Detach, while the old parent still defines it.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();

    // Holds ownership between the two lists, so the object stays alive while it is in neither.
    std::unique_ptr<GameObject> owned = SceneManager::Detach(self);
    if (newParent) {
        GameObject* parentObject = newParent->gameObject();
        self->_parent = parentObject;
        self->SetSceneRecursive(parentObject->_scene);
        parentObject->_children.push_back(std::move(owned));
    } else {
        self->_parent = nullptr;
        self->_scene->_roots.push_back(std::move(owned));
    }
    // The parent is part of the world matrix, so the caches are stale even if the local pose stays
    // untouched.
    MarkWorldChanged();

    if (worldPositionStays) {
        setPosition(worldPosition);
        setRotation(worldRotation);
        // World scale 2 under a parent of scale 4 becomes local scale 0.5. Without a parent the
        // divisor is 1.
        const Vector3 parentScale = newParent ? newParent->lossyScale() : Vector3(1.0f);
        setLocalScale({SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                       SafeDivide(worldScale.z, parentScale.z)});
    }
    // Reported last, so that OnEnable and OnDisable see the new parent and the final pose.
    const bool nowActive = self->activeInHierarchy();
    if (wasActive != nowActive) World::Instance().OnActiveInHierarchyChanged(self, nowActive);
}

Transform* Transform::root() const {
    const Transform* current = this;
    while (Transform* next = current->parent())
        current = next;
    return const_cast<Transform*>(current);
}

int Transform::childCount() const {
    return static_cast<int>(gameObject()->_children.size());
}

Transform* Transform::GetChild(int index) const {
    const auto& children = gameObject()->_children;
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return children[static_cast<std::size_t>(index)]->transform();
}

// Takes the first child with a matching name at each level and does not go back: with two children
// "Arm", "Arm/Hand" searches the first one alone. An empty path returns null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (const auto& child : current->gameObject()->_children) {
            if (child->name() == segment) {
                next = child->transform();
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
    }
    return current == this ? nullptr : const_cast<Transform*>(current);
}

// A transform counts as a child of itself; a null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* current = this; current; current = current->parent()) {
        if (current == ancestor) return true;
    }
    return false;
}

namespace {

template <typename Container>
int IndexIn(const Container& siblings, const GameObject* self) {
    const auto found =
        std::find_if(siblings.begin(), siblings.end(),
                     [&](const std::unique_ptr<GameObject>& sibling) { return sibling.get() == self; });
    return found == siblings.end() ? -1 : static_cast<int>(found - siblings.begin());
}

// The target index counts after the removal: moving index 0 to 2 in A, B, C, D leaves B, C, D and
// then B, C, A, D.
template <typename Container>
void MoveTo(Container& siblings, int from, int to) {
    to = std::clamp(to, 0, static_cast<int>(siblings.size()) - 1);
    if (from < 0 || from == to) return;
    auto moving = std::move(siblings[static_cast<std::size_t>(from)]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, std::move(moving));
}

}  // namespace

int Transform::GetSiblingIndex() const {
    const GameObject* self = gameObject();
    return self->_parent ? IndexIn(self->_parent->_children, self) : IndexIn(self->_scene->_roots, self);
}

// Roots of a scene are siblings of one another. Order does not affect the pose, so no matrix is
// marked.
void Transform::SetSiblingIndex(int index) {
    GameObject* self = gameObject();
    auto& siblings = self->_parent ? self->_parent->_children : self->_scene->_roots;
    MoveTo(siblings, IndexIn(siblings, self), index);
}

void Transform::SetAsLastSibling() {
    GameObject* self = gameObject();
    const auto& siblings = self->_parent ? self->_parent->_children : self->_scene->_roots;
    SetSiblingIndex(static_cast<int>(siblings.size()) - 1);
}

}  // namespace engine
