#pragma once

#include "platform/Math/Vector.h"
#include "tile_mesh/Widget2D/GizmoMode.h"

namespace TileMesh {

// A widget's layout rectangle: its size in world units and its pivot as a fraction of the size.
class Size2D {
public:
    // Lying flat: the second axis is the local z axis instead of y.
    engine::Vector2 pivot{0.5f, 0.5f};
    bool useZ = false;
    GizmoMode gizmoMode = GizmoMode::Selected;
    engine::Color gizmoColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};

    const engine::Vector2& size() const { return _size; }
    void SetSize(engine::Vector2 value) { _size = value; }

    operator engine::Vector2() const { return _size; }  // NOLINT: a size record reads as its size
    // A missing record reads as no size.
    static engine::Vector2 ToVector(const Size2D* record) {
        return record ? record->_size : engine::Vector2(0, 0);
    }

private:
    engine::Vector2 _size{1.0f, 1.0f};
};

}  // namespace TileMesh
