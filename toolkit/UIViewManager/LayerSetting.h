#pragma once

#include <cstdint>

namespace Toolkit::Views {

class Canvas;

// A canvas's place in the drawing order.
struct LayerSetting {
    int32_t sortingLayerID = 0;
    int32_t sortingOrder = 0;

    static LayerSetting FromCanvas(const Canvas& canvas);
    static LayerSetting IncreaseOrder(LayerSetting setting);

    bool operator==(const LayerSetting&) const = default;
};

}  // namespace Toolkit::Views
