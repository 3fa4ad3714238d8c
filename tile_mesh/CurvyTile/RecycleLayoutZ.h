#pragma once

#include <vector>

#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/Core/Transform.h"

namespace TileMesh {

// Tiles its children endlessly along z around a moving view point: the children cover the cells from
// the view point's cell on, and a child leaving the back is reused at the front.
class RecycleLayoutZ : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> source;
    float viewPointZ = 0.0f;
    float offsetZ = 0.0f;
    // Length of one cell along z.
    float childSizeZ = 0.0f;
    std::vector<engine::Ref<engine::Transform>> children;

    // Child i takes the cell whose number is congruent to i modulo the child count, for cells at or
    // after the view point's cell, whatever the sign of the cell number.
    void Refresh();
    void GetChildren();

protected:
    void Update() override;
};

}  // namespace TileMesh
