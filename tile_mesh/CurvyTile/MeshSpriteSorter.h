#pragma once

#include <cstdint>
#include <string>

#include "platform/Core/Behaviour.h"

namespace TileMesh {

// Draws the object's mesh in the sprites' sorting order: its materials move to the transparent queue
// and its renderer takes the sorting layer and order.
class MeshSpriteSorter : public engine::Behaviour {
public:
    std::string sortingLayer = "Default";
    int32_t orderInLayer = 0;

    void SetLayer(const std::string& layer);
    void SetOrder(int32_t order);

protected:
    void Awake() override;
};

}  // namespace TileMesh
