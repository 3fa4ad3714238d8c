#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/Core/Behaviour.h"
#include "platform/Math/Vector.h"

namespace engine {

class Mesh;

// Builds a nine-sliced quad in the object's x-y plane into its mesh filter's mesh: the four corners keep
// their size, the edges stretch along one axis and the middle along both, so a tile stretches without
// smearing its rounded ends. The mesh is rebuilt only when asked, in place, so a rebuild of a warm tile
// does not allocate.
class NineSliceMesh final : public Behaviour {
public:
    // Fixed edge sizes in local units: left, right, bottom, top. A size smaller than two opposite edges
    // shrinks both in proportion.
    Vector4 border{0.5f, 0.5f, 0.5f, 0.5f};
    // The same edges as fractions of the texture: left, right, bottom, top.
    Vector4 uvBorder{0.25f, 0.25f, 0.25f, 0.25f};
    // The point of the quad at the local origin, as a fraction of its size.
    Vector2 pivot{0.5f, 0.5f};

    // Width, height and depth; depth is kept for the mesh's bounds only.
    const Vector3& size() const { return _size; }
    // Stores the size; the mesh follows at the next Rebuild.
    void setSize(const Vector3& size) { _size = size; }

    void Rebuild();
    int32_t rebuildCount() const { return _rebuildCount; }
    // The mesh filter's mesh (made on first rebuild when the filter has none); null without a filter.
    std::shared_ptr<Mesh> mesh() const;

protected:
    void Awake() override;

private:
    static std::array<float, 4> Cuts(float length, float pivot, float low, float high);

    Vector3 _size{1, 1, 0};
    int32_t _rebuildCount = 0;
};

}  // namespace engine
