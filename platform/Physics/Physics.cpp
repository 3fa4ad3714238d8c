/*
 * Gathers hits from the enabled 3D colliders into a list sorted by distance; the single-hit query
 * takes its front, so it costs as much as the full one.
 */
#include "platform/Physics/Physics.h"

#include <algorithm>

#include "platform/Core/SceneManager.h"
#include "platform/Physics/Collider.h"

namespace engine {

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
    const auto hits = RaycastAll(ray, maxDistance);
    // On a miss the caller's hit is left untouched.
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance) {
    std::vector<RaycastHit> hits;
    for (const Collider* collider : FindObjectsOfType<Collider>()) {
        if (!collider->enabled()) continue;
        RaycastHit hit;
        if (collider->Raycast(ray, maxDistance, hit)) hits.push_back(hit);
    }
    // Stable, so equal distances keep the order in which the colliders were found.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

}  // namespace engine
