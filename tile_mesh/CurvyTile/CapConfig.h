#pragma once

namespace TileMesh {

// An end cap of a ribbon: its length as a fraction of the ribbon's total width, and the texture V span
// it shows.
class CapConfig {
public:
    float heightWidthRatio = 0.0f;
    float v = 0.0f;

    CapConfig() = default;
    CapConfig(float heightWidthRatio, float v) : heightWidthRatio(heightWidthRatio), v(v) {}

    bool hasCap() const { return heightWidthRatio > 0.0f; }
};

}  // namespace TileMesh
