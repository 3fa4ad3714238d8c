#pragma once

#include <array>
#include <vector>

#include "platform/Math/Vector.h"
#include "tile_mesh/Widget2D/Size2D.h"

namespace engine {
class Transform;
}

namespace TileMesh {

// One line of a widget's outline, in world space.
struct GizmoLine {
    engine::Vector3 from;
    engine::Vector3 to;
    engine::Color color;
};

// The editor outline of a widget's rectangle: its four edges and both diagonals.
class Size2DExtensions {
public:
    Size2DExtensions() = delete;

    // Corners in order lower left, upper left, upper right, lower right, in world space.
    static std::array<engine::Vector3, 4> GetCorners(const Size2D& size, const engine::Transform& transform);
    static std::vector<GizmoLine> DrawSizeGizmo(const Size2D& size, const engine::Transform& transform,
                                                engine::Color color);
    // Always drawn in Always mode, darkened; nothing otherwise.
    static std::vector<GizmoLine> DrawGizmo(const Size2D& size, const engine::Transform& transform);
    // Drawn when selected in any mode but None, lightened.
    static std::vector<GizmoLine> DrawGizmoSelected(const Size2D& size, const engine::Transform& transform);
};

}  // namespace TileMesh
