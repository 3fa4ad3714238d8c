/*
 * Looks up a collider's rigid body afresh on each call, storing no pointer.
 */
#include "platform/Physics/Collider.h"

#include "platform/Core/GameObject.h"
#include "platform/Physics/Rigidbody.h"

namespace engine {

Rigidbody* Collider::attachedRigidbody() const {
    return GetComponentInParent<Rigidbody>(true);
}

}  // namespace engine
