#pragma once

#include <cstdint>

namespace TileMesh {

// When the editor outlines a widget's rectangle.
enum class GizmoMode : int32_t { None = 0, Selected = 1, Always = 2 };

}  // namespace TileMesh
