#pragma once

#include "platform/Math/Vector.h"
#include "tile_mesh/Widget2D/Widget2D.h"

namespace TileMesh {

// Fits the design size to the screen's aspect ratio, between keeping the design width (fitWidthToHeight 0)
// and keeping the design height (1), and follows screen size changes every frame. The design size is the
// size the widget has when it wakes.
class Screen2D : public Widget2D {
public:
    float fitWidthToHeight = 1.0f;

    // Once: takes the design size and the screen size, then fits.
    void Init();
    void UpdateScreenSize();
    // In pixels.
    static engine::Vector2 GetCurrentScreenSize();
    engine::Vector2 CalculateNewSize(engine::Vector2 screenSize) const;

    engine::Vector2 originalSize() const { return _originalSize; }

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Vector2 _originalSize{0, 0};
    engine::Vector2 _lastScreenSize{0, 0};
    bool _hasInited = false;
};

}  // namespace TileMesh
