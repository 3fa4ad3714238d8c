/*
 * Applies a requested size to colliders, rects, sprite renderers and transforms. The shorter
 * overloads work out missing arguments and forward: the pixel version converts to units first, and
 * the sprite version of UniformScale passes the sprite's own size to the transform version. A null
 * target is ignored, and the functions that return their target then return null.
 */
#include "tile_mesh/Widget2D/ScalerExtension.h"

#include <algorithm>
#include <cmath>

#include "platform/Core/Transform.h"
#include "platform/Math/Mathf.h"
#include "platform/Physics/BoxCollider.h"
#include "platform/Rendering/Sprite.h"
#include "platform/Rendering/SpriteRenderer.h"
#include "platform/UI/RectTransform.h"

namespace TileMesh {
namespace {

// Zero must fail along with NaN and infinity, because SetSize for renderers divides by a ratio
// made from this size.
bool IsUsableSize(engine::Vector2 size) {
    return std::isfinite(size.x) && std::isfinite(size.y) && size.x > 0 && size.y > 0;
}

}  // namespace

void ScalerExtension::SetSize(engine::BoxCollider* collider, engine::Vector2 size, engine::Vector2 pivot) {
    SetSize(collider, size, false, pivot);
}

void ScalerExtension::SetSize(engine::BoxCollider* collider, engine::Vector2 size, bool useZ,
                              engine::Vector2 pivot) {
    if (!collider) return;
    const engine::Vector3 scale = collider->transform()->localScale();
    // A pivot within 0.00001 of (0, 0) counts as zero and leaves the collider's centre as it was.
    const bool keepCentre = pivot.x * pivot.x + pivot.y * pivot.y < 1e-10f;
    const engine::Vector2 centre = size * (engine::Vector2(0.5f, 0.5f) - pivot);
    if (useZ) {
        collider->size = {size.x / scale.x, collider->size.y, size.y / scale.z};
        if (!keepCentre) collider->center = {centre.x, collider->center.y, centre.y};
        return;
    }
    // The transform's scale multiplies the collider, so it is divided out here: size (4, 2) under
    // a local scale of 2 is stored as (2, 1). The depth along z is kept.
    collider->size = {size.x / scale.x, size.y / scale.y, collider->size.z};
    if (!keepCentre) collider->center = {centre.x, centre.y, collider->center.z};
}

engine::RectTransform* ScalerExtension::SetSize(engine::RectTransform* rect, engine::Vector2 size) {
    if (!rect) return nullptr;
    rect->setSizeDelta(size);
    return rect;
}

engine::SpriteRenderer* ScalerExtension::SetSize(engine::SpriteRenderer* renderer, engine::Vector2 size,
                                                 bool allowScale) {
    if (!renderer) return nullptr;
    if (!IsUsableSize(size)) size = {1, 1};
    const auto& sprite = renderer->sprite();
    // On this path the transform's local scale is left untouched.
    if (!sprite || !allowScale) {
        renderer->setSize(size);
        return renderer;
    }
    const engine::Vector2 units = sprite->size();
    // For a 2 by 1 sprite and size (4, 4), k is min(2, 4) = 2. The renderer gets (2, 2) and the
    // scale 2, which multiply back to (4, 4).
    const float k = std::min(size.x / units.x, size.y / units.y);
    renderer->setSize(size / k);
    renderer->transform()->setLocalScale({k, k, k});
    return renderer;
}

engine::SpriteRenderer* ScalerExtension::SetSizeInPixel(engine::SpriteRenderer* renderer, int w, int h,
                                                        bool allowScale) {
    if (!renderer) return nullptr;
    // Without a sprite 100 pixels make one unit, so 200 pixels become 2.
    const float ppu = renderer->sprite() ? renderer->sprite()->pixelsPerUnit() : 100.0f;
    return SetSize(renderer, {static_cast<float>(w) / ppu, static_cast<float>(h) / ppu}, allowScale);
}

engine::SpriteRenderer* ScalerExtension::UniformScale(engine::SpriteRenderer* renderer, engine::Vector2 size,
                                                      float fillRatio) {
    if (!renderer || !renderer->sprite()) return nullptr;
    UniformScale(renderer->transform(), renderer->sprite()->size(), size, fillRatio);
    return renderer;
}

engine::Transform* ScalerExtension::UniformScale(engine::Transform* transform, engine::Vector2 unscaledSize,
                                                 engine::Vector2 size, float fillRatio) {
    if (!transform) return nullptr;
    const float rx = size.x / unscaledSize.x;
    const float ry = size.y / unscaledSize.y;
    const float low = std::min(rx, ry);
    const float high = std::max(rx, ry);
    // For an unscaled size of (2, 1) and a target of (4, 4) the ratios are 2 and 4: fillRatio 0
    // gives 2, 0.5 gives 3 and 1 gives 4.
    const float scale = low + engine::Mathf::Clamp01(fillRatio) * (high - low);
    transform->setLocalScale({scale, scale, scale});
    return transform;
}

}  // namespace TileMesh
