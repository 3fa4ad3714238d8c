#pragma once

#include <optional>

#include "platform/Math/Vector.h"
#include "tile_mesh/CurvyTile/CurveType.h"

namespace TileMesh {

// One point of a tile's path, with an optional explicit facing and a corner style.
struct PivotControl {
    engine::Vector3 position{0, 0, 0};
    engine::Quaternion rotation{1, 0, 0, 0};
    bool useExplicitRotation = false;
    CurveType curveType = CurveType::Auto;

    PivotControl() = default;
    // Explicit rotation only when one is given.
    explicit PivotControl(const engine::Vector3& pos,
                          std::optional<engine::Quaternion> rotation = std::nullopt);

    // Ignores directions shorter than 0.01; the explicit flag is left as it is.
    void SetRotationFromDirection(const engine::Vector3& direction);
    // Degrees in the engine's order (z, then x, then y); the explicit flag is left as it is.
    void SetRotationFromEuler(const engine::Vector3& eulerAngles);
};

}  // namespace TileMesh
