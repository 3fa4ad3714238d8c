#include "platform/UI/Canvas.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"

namespace engine::ui {
namespace {

// The nearest canvas on an object above `canvas`'s own, or none.
Canvas* ParentCanvas(const Canvas& canvas) {
    const Transform* parent = canvas.transform()->parent();
    return parent ? parent->gameObject()->GetComponentInParent<Canvas>(true) : nullptr;
}

// The sorting layers named so far; a layer's id is its place here.
std::vector<std::string>& SortingLayers() {
    static std::vector<std::string> layers{"Default"};
    return layers;
}

}  // namespace

const std::string& Canvas::sortingLayerName() const {
    return SortingLayers()[static_cast<std::size_t>(_sortingLayerID)];
}

void Canvas::setSortingLayerName(std::string_view name) {
    std::vector<std::string>& layers = SortingLayers();
    const auto it = std::ranges::find(layers, name);
    if (it != layers.end()) {
        _sortingLayerID = static_cast<int32_t>(it - layers.begin());
        return;
    }
    _sortingLayerID = static_cast<int32_t>(layers.size());
    layers.emplace_back(name);
}

void Canvas::setSortingLayerID(int32_t id) {
    const bool known = id >= 0 && static_cast<std::size_t>(id) < SortingLayers().size();
    _sortingLayerID = known ? id : 0;
}

void Canvas::setSortingOrder(int32_t order) {
    _sortingOrder =
        std::clamp<int32_t>(order, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max());
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    while (Canvas* parent = ParentCanvas(*root))
        root = parent;
    return root;
}

bool Canvas::isRootCanvas() const {
    return ParentCanvas(*this) == nullptr;
}

}  // namespace engine::ui
