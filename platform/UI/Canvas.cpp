/*
 * Keeps a canvas's place in the drawing order within valid bounds and finds the canvas at the top
 * of its nesting. Layers are stored by id and names go through SortingLayer; the root is looked up
 * afresh on each call, so reparenting needs no bookkeeping here.
 */
#include "platform/UI/Canvas.h"

#include <algorithm>
#include <limits>
#include <string>

#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"
#include "platform/UI/SortingLayer.h"

namespace engine::ui {
namespace {

// The nearest canvas on an object above `canvas`'s own, or none.
Canvas* ParentCanvas(const Canvas& canvas) {
    // Starting at the parent keeps the search from finding this canvas itself, which would loop
    // rootCanvas forever.
    const Transform* parent = canvas.transform()->parent();
    return parent ? parent->gameObject()->GetComponentInParent<Canvas>(true) : nullptr;
}

}  // namespace

const std::string& Canvas::sortingLayerName() const {
    return SortingLayer::IDToName(_sortingLayerID);
}

void Canvas::setSortingLayerName(std::string_view name) {
    _sortingLayerID = SortingLayer::Define(name);
}

void Canvas::setSortingLayerID(int32_t id) {
    _sortingLayerID = SortingLayer::IsValid(id) ? id : SortingLayer::kDefaultID;
}

void Canvas::setSortingOrder(int32_t order) {
    // 40000, for example, is stored as 32767.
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
