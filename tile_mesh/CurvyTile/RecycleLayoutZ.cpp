#include "tile_mesh/CurvyTile/RecycleLayoutZ.h"

#include <cmath>
#include <cstdint>

#include "platform/Math/Mathf.h"

namespace TileMesh {

void RecycleLayoutZ::Update() {
    if (source) viewPointZ = source->localPosition().z;
    Refresh();
}

void RecycleLayoutZ::Refresh() {
    const int64_t n = static_cast<int64_t>(children.size());
    if (n == 0 || childSizeZ == 0) return;
    const int64_t first = engine::Mathf::FloorToInt((viewPointZ + offsetZ) / childSizeZ);
    for (int64_t i = 0; i < n; ++i) {
        const int64_t cell = first + i;
        // Only the child index wraps; the cell, and with it the position, stays where the view is.
        const int64_t index = ((cell % n) + n) % n;
        const auto& child = children[static_cast<std::size_t>(index)];
        if (child) child->setLocalPosition({0, 0, childSizeZ * static_cast<float>(cell)});
    }
}

void RecycleLayoutZ::GetChildren() {
    children.clear();
    for (int i = 0; i < transform()->childCount(); ++i)
        children.emplace_back(transform()->GetChild(i));
}

}  // namespace TileMesh
