#pragma once

#include "platform/Math/Vector.h"

namespace engine {
class BoxCollider;
class RectTransform;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace TileMesh {

// Sizing operations for the layout targets of a widget.
class ScalerExtension {
public:
    ScalerExtension() = delete;

    // The collider takes size divided by its local scale; unless the pivot is (0, 0), its centre moves so
    // that the pivot stays at the object's origin. With useZ the second axis is z.
    static void SetSize(engine::BoxCollider* collider, engine::Vector2 size, engine::Vector2 pivot);
    static void SetSize(engine::BoxCollider* collider, engine::Vector2 size, bool useZ,
                        engine::Vector2 pivot);
    static engine::RectTransform* SetSize(engine::RectTransform* rect, engine::Vector2 size);
    // With allowScale and a sprite, the renderer keeps the sprite's aspect inside size through a uniform
    // local scale. A size that is not finite and positive on both axes is taken as (1, 1).
    static engine::SpriteRenderer* SetSize(engine::SpriteRenderer* renderer, engine::Vector2 size,
                                           bool allowScale);
    static engine::SpriteRenderer* SetSizeInPixel(engine::SpriteRenderer* renderer, int w, int h,
                                                  bool allowScale);
    // Scales uniformly between the smaller and the larger fitting ratio of size over the unscaled size.
    static engine::SpriteRenderer* UniformScale(engine::SpriteRenderer* renderer, engine::Vector2 size,
                                                float fillRatio);
    static engine::Transform* UniformScale(engine::Transform* transform, engine::Vector2 unscaledSize,
                                           engine::Vector2 size, float fillRatio);
};

}  // namespace TileMesh
