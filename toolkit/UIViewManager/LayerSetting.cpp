#include "toolkit/UIViewManager/LayerSetting.h"

#include "toolkit/UIViewManager/Canvas.h"

namespace Toolkit::Views {

LayerSetting LayerSetting::FromCanvas(const Canvas& canvas) {
    return {canvas.sortingLayerID, canvas.sortingOrder};
}

LayerSetting LayerSetting::IncreaseOrder(LayerSetting setting) {
    ++setting.sortingOrder;
    return setting;
}

}  // namespace Toolkit::Views
