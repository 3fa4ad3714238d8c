#pragma once

#include "platform/Core/Ref.h"
#include "platform/Math/Vector.h"
#include "platform/Rendering/SpriteRenderer.h"
#include "tile_mesh/Widget2D/Widget2D.h"

namespace TileMesh {

// Draws a sliced sprite at the widget's size, filled vertically by fillProgressY from the pivot, with the
// sprite's transparent border (sizePaddingPixels on each side) kept outside the widget's rectangle.
class SpriteRendererWidget : public Widget2D {
public:
    engine::Vector2 sizePaddingPixels{0, 0};
    bool scalePixel = true;
    bool fitWidth = true;
    float pixelScaleAdjust = 1.0f;
    float fillProgressY = 1.0f;

    engine::SpriteRenderer* spriteRenderer() const { return _spriteRenderer.get(); }
    void setSpriteRenderer(engine::SpriteRenderer* renderer) { _spriteRenderer = renderer; }

    // Once: without a renderer, takes the first one on the object or its children.
    void Init();
    void Refresh() override;
    void ApplyCustomSize(engine::Vector2 targetSize);
    void ApplyRotation();
    // Hidden at 0 or below.
    void SetProgress(float value);

protected:
    void Awake() override;

private:
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    bool _isInitialized = false;
};

}  // namespace TileMesh
