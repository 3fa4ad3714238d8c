/*
 * Keeps a size for the sliced and tiled modes that is seeded from the sprite at most once.
 */
#include "platform/Rendering/SpriteRenderer.h"

#include "platform/Rendering/Sprite.h"

namespace engine {

void SpriteRenderer::setDrawMode(SpriteDrawMode mode) {
    // Seeding goes through setSize, which marks the size as given, so later mode or sprite changes
    // keep it. Without a sprite nothing is seeded and a later call may still do it.
    if (mode != SpriteDrawMode::Simple && !_sizeSet && _sprite) setSize(_sprite->size());
    _drawMode = mode;
}

Vector2 SpriteRenderer::size() const {
    if (_drawMode != SpriteDrawMode::Simple) return _size;
    return _sprite ? _sprite->size() : Vector2(0);
}

void SpriteRenderer::setSize(Vector2 size) {
    _size = glm::max(size, Vector2(0));
    _sizeSet = true;
}

}  // namespace engine
