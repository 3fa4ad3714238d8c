/*
 * Runs each query over a fresh list of enabled 2D colliders. The flat and the 3D ray queries
 * differ just in the collider method passed to CollectHits, which gathers and sorts the hits;
 * their single-result forms take the front of the full list. OverlapPoint skips the sorting and
 * stops at the first match.
 */
#include "platform/Physics/Physics2D.h"

#include <algorithm>

#include "platform/Core/SceneManager.h"
#include "platform/Physics/Collider2D.h"

namespace engine {
namespace {

std::vector<Collider2D*> LiveColliders() {
    auto colliders = FindObjectsOfType<Collider2D>();
    std::erase_if(colliders, [](const Collider2D* collider) { return !collider->enabled(); });
    return colliders;
}

template <typename Query>
std::vector<RaycastHit2D> CollectHits(Query&& query) {
    std::vector<RaycastHit2D> hits;
    for (const Collider2D* collider : LiveColliders()) {
        // A new hit for each collider, so a failed query leaves nothing behind for the next.
        RaycastHit2D hit;
        if (query(*collider, hit)) hits.push_back(hit);
    }
    // Stability matters for ties: two colliders that both hold a flat ray's origin come back at
    // distance 0, and a plain sort could swap them.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    return hits;
}

RaycastHit2D First(const std::vector<RaycastHit2D>& hits) {
    // An empty list has no front to read.
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

}  // namespace

std::vector<RaycastHit2D> Physics2D::RaycastAll(const Vector2& origin, const Vector2& direction,
                                                float distance) {
    return CollectHits([&](const Collider2D& collider, RaycastHit2D& hit) {
        return collider.Raycast(origin, direction, distance, hit);
    });
}

RaycastHit2D Physics2D::Raycast(const Vector2& origin, const Vector2& direction, float distance) {
    return First(RaycastAll(origin, direction, distance));
}

std::vector<RaycastHit2D> Physics2D::GetRayIntersectionAll(const Ray& ray, float distance) {
    return CollectHits([&](const Collider2D& collider, RaycastHit2D& hit) {
        return collider.GetRayIntersection(ray.origin(), ray.direction(), distance, hit);
    });
}

RaycastHit2D Physics2D::GetRayIntersection(const Ray& ray, float distance) {
    return First(GetRayIntersectionAll(ray, distance));
}

Collider2D* Physics2D::OverlapPoint(const Vector2& point) {
    for (Collider2D* collider : LiveColliders()) {
        if (collider->OverlapPoint(point)) return collider;
    }
    return nullptr;
}

}  // namespace engine
