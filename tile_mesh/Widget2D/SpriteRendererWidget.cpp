/*
 * Fits a sliced sprite to the widget by splitting the wanted size into a uniform transform scale
 * and a renderer size. Refresh redoes the fit, the rotation, the targets and the listeners in that
 * order, and SetProgress changes the fill and goes through the same path.
 */
#include "tile_mesh/Widget2D/SpriteRendererWidget.h"

#include <algorithm>

#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"
#include "platform/Rendering/Sprite.h"

namespace TileMesh {

void SpriteRendererWidget::Awake() {
    Init();
}

void SpriteRendererWidget::Init() {
    if (_isInitialized) return;
    _isInitialized = true;
    // A renderer assigned beforehand is kept.
    if (!_spriteRenderer) _spriteRenderer = GetComponentInChildren<engine::SpriteRenderer>();
}

void SpriteRendererWidget::Refresh() {
    ApplyCustomSize(size());
    ApplyRotation();
    ApplySizeToComponents();
    NotifyListeners();
}

void SpriteRendererWidget::ApplyCustomSize(engine::Vector2 targetSize) {
    engine::SpriteRenderer* renderer = _spriteRenderer.get();
    if (!renderer || !renderer->sprite()) return;
    const engine::Sprite& sprite = *renderer->sprite();
    const float ppu = sprite.pixelsPerUnit() > 0 ? sprite.pixelsPerUnit() : 100.0f;
    const engine::Vector2 pixels = sprite.rect().size();
    const float px = 2 * sizePaddingPixels.x;
    const float py = 2 * sizePaddingPixels.y;
    const float w = std::max(targetSize.x, 0.01f);
    // The floor keeps the height positive at zero progress, when SetProgress has disabled the
    // renderer.
    const float h = std::max(targetSize.y * fillProgressY, 0.01f);
    float k = 1;
    if (scalePixel) {
        // Ratio of the wanted width to the sprite's width without its border. With 100 pixels, a
        // padding of 10 per side and 100 pixels per unit, that width is 0.8, so w = 1.6 gives 2.
        const float kx = w / (std::max(pixels.x - px, 1.0f) / ppu);
        const float ky = h / (std::max(pixels.y - py, 1.0f) / ppu);
        k = fitWidth ? kx : std::min(kx, ky);
    }
    k = std::max(k * pixelScaleAdjust, 0.01f);
    engine::Transform* transform = renderer->transform();
    transform->setLocalScale({k, k, k});
    renderer->setDrawMode(engine::SpriteDrawMode::Sliced);
    // The border is added back before scaling. Continuing the example, 1.6 / 2 + 0.2 = 1 unit,
    // drawn 2 wide: 1.6 plus 0.2 of border on each side.
    renderer->setSize({w / k + px / ppu, h / k + py / ppu});
    // Uses the filled height, so with pivot y at 0 the bottom edge stays put as the fill changes.
    const engine::Vector2 offset{w * (0.5f - pivot().x), h * (0.5f - pivot().y)};
    transform->setLocalPosition(useZ() ? engine::Vector3(offset.x, 0, offset.y)
                                       : engine::Vector3(offset.x, offset.y, 0));
}

void SpriteRendererWidget::ApplyRotation() {
    engine::SpriteRenderer* renderer = _spriteRenderer.get();
    if (!renderer) return;
    renderer->transform()->setLocalRotation(
        useZ() ? glm::angleAxis(glm::radians(90.0f), engine::Vector3(1, 0, 0))
               : engine::Quaternion(1, 0, 0, 0));
}

void SpriteRendererWidget::SetProgress(float value) {
    if (engine::SpriteRenderer* renderer = _spriteRenderer.get()) renderer->setEnabled(value > 0);
    fillProgressY = value;
    Refresh();
}

}  // namespace TileMesh
