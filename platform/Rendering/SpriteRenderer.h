#pragma once

#include <memory>

#include "platform/Math/Vector.h"
#include "platform/Rendering/Renderer.h"

namespace engine {

class Sprite;

enum class SpriteDrawMode { Simple = 0, Sliced = 1, Tiled = 2 };

// Draws a sprite; a sliced or tiled sprite is drawn at a size of its own, the nine-slice borders keeping
// their size while the middle stretches or repeats.
class SpriteRenderer final : public Renderer {
public:
    const std::shared_ptr<Sprite>& sprite() const { return _sprite; }
    void setSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
    Color color{1, 1, 1, 1};
    bool flipX = false;
    bool flipY = false;

    SpriteDrawMode drawMode() const { return _drawMode; }
    // Switching to sliced or tiled starts from the sprite's own size when no size was given yet.
    void setDrawMode(SpriteDrawMode mode);
    // World size: the sprite's own in simple mode (zero without a sprite), else the one set.
    Vector2 size() const;
    // Kept for the sliced and tiled modes; negative sizes are taken as zero.
    void setSize(Vector2 size);

private:
    std::shared_ptr<Sprite> _sprite;
    SpriteDrawMode _drawMode = SpriteDrawMode::Simple;
    Vector2 _size{0, 0};
    bool _sizeSet = false;
};

}  // namespace engine
