/*
 * Reads a canvas's sorting layer and order into a value and derives the setting one order higher
 * on the same layer.
 */
#include "toolkit/UIViewManager/LayerSetting.h"

#include "platform/UI/Canvas.h"

namespace Toolkit::Views {

LayerSetting LayerSetting::FromCanvas(const engine::ui::Canvas& canvas) {
    return {canvas.sortingLayerID(), canvas.sortingOrder()};
}

LayerSetting LayerSetting::IncreaseOrder(LayerSetting setting) {
    ++setting.sortingOrder;
    return setting;
}

}  // namespace Toolkit::Views
