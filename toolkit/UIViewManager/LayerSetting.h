#pragma once

#include <cstdint>

namespace engine::ui {
class Canvas;
}

namespace Toolkit::Views {

// A canvas's place in the drawing order.
struct LayerSetting {
    // Chosen from the engine's sorting layers by name (SortingLayerAttribute).
    int32_t sortingLayerID = 0;
    int32_t sortingOrder = 0;

    static LayerSetting FromCanvas(const engine::ui::Canvas& canvas);
    static LayerSetting IncreaseOrder(LayerSetting setting);

    bool operator==(const LayerSetting&) const = default;
};

}  // namespace Toolkit::Views
