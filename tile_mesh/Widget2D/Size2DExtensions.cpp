/*
 * Turns a widget's size, pivot and transform into coloured world space lines for the editor. Both
 * public draw functions first test the gizmo mode, then shift the colour and share DrawSizeGizmo,
 * which takes its end points from GetCorners.
 */
#include "tile_mesh/Widget2D/Size2DExtensions.h"

#include "platform/Core/Transform.h"

namespace TileMesh {
namespace {

// The amount is a fraction of the way, not a fixed step: with 0.3, a channel at 1 heading for 0
// becomes 0.7. Alpha is blended too.
engine::Color MoveTowards(const engine::Color& color, const engine::Color& target, float amount) {
    return color + (target - color) * amount;
}

}  // namespace

std::array<engine::Vector3, 4> Size2DExtensions::GetCorners(const Size2D& size,
                                                            const engine::Transform& transform) {
    const engine::Vector2 s = size.size();
    // Offset of the rectangle's middle from the pivot, which lies at the local origin. Size (4, 2)
    // with pivot (0, 0) gives (2, 1), so the corners run from (0, 0) to (4, 2).
    const engine::Vector2 centre = s * (engine::Vector2(0.5f, 0.5f) - size.pivot);
    const engine::Vector2 half = s * 0.5f;
    const engine::Vector2 corners[4] = {
        centre + engine::Vector2(-half.x, -half.y), centre + engine::Vector2(-half.x, half.y),
        centre + engine::Vector2(half.x, half.y), centre + engine::Vector2(half.x, -half.y)};
    std::array<engine::Vector3, 4> result;
    for (int i = 0; i < 4; ++i) {
        const engine::Vector3 local = size.useZ ? engine::Vector3(corners[i].x, 0, corners[i].y)
                                                : engine::Vector3(corners[i].x, corners[i].y, 0);
        result[i] = transform.TransformPoint(local);
    }
    return result;
}

std::vector<GizmoLine> Size2DExtensions::DrawSizeGizmo(const Size2D& size, const engine::Transform& transform,
                                                       engine::Color color) {
    const auto c = GetCorners(size, transform);
    // Relies on the corners going round the rectangle: neighbouring indices form edges, while 0 to
    // 2 and 1 to 3 are the diagonals.
    return {{c[0], c[1], color}, {c[1], c[2], color}, {c[2], c[3], color},
            {c[3], c[0], color}, {c[0], c[2], color}, {c[1], c[3], color}};
}

std::vector<GizmoLine> Size2DExtensions::DrawGizmo(const Size2D& size, const engine::Transform& transform) {
    if (size.gizmoMode != GizmoMode::Always) return {};
    return DrawSizeGizmo(size, transform, MoveTowards(size.gizmoColor, {0, 0, 0, 1}, 0.3f));
}

std::vector<GizmoLine> Size2DExtensions::DrawGizmoSelected(const Size2D& size,
                                                           const engine::Transform& transform) {
    // Always mode passes this test as well, so such a widget yields lines from both draw
    // functions.
    if (size.gizmoMode == GizmoMode::None) return {};
    return DrawSizeGizmo(size, transform, MoveTowards(size.gizmoColor, {1, 1, 1, 1}, 0.3f));
}

}  // namespace TileMesh
