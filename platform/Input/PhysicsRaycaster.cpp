/*
 * Turns a pointer position into a ray from the camera on the same object and appends a result for
 * each 3D hit, then for each 2D hit. Results already in the list are kept, and nothing is sorted
 * here.
 */
#include "platform/Input/PhysicsRaycaster.h"

#include "platform/Core/GameObject.h"
#include "platform/Input/PointerEventData.h"
#include "platform/Physics/Collider.h"
#include "platform/Physics/Collider2D.h"
#include "platform/Physics/Physics.h"
#include "platform/Physics/Physics2D.h"
#include "platform/Rendering/Camera.h"

namespace engine {

Camera* PhysicsRaycaster::eventCamera() const {
    return GetComponent<Camera>();
}

void PhysicsRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    const Camera* camera = eventCamera();
    if (!camera || !camera->isActiveAndEnabled()) return;
    if (!camera->pixelRect().Contains(eventData.position)) return;
    const Ray ray = camera->ScreenPointToRay(eventData.position);
    // The distance between the clip planes: near 0.3 and far 1000 give 999.7. A zero or negative
    // span casts nothing.
    const float reach = camera->farClipPlane - camera->nearClipPlane;
    if (reach <= 0.0f) return;

    for (const RaycastHit& hit : Physics::RaycastAll(ray, reach)) {
        results.push_back(
            {hit.collider->gameObject(), this, hit.distance, hit.point, hit.normal, eventData.position});
    }
    for (const RaycastHit2D& hit : Physics2D::GetRayIntersectionAll(ray, reach)) {
        // A 2D hit gets the reversed ray direction as its normal, facing back along the ray.
        results.push_back({hit.collider->gameObject(), this, hit.distance, hit.point3D, -ray.direction(),
                           eventData.position});
    }
}

}  // namespace engine
