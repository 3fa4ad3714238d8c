#pragma once

#include <memory>

#include "platform/Core/Component.h"

namespace engine {

class Mesh;

// Holds the mesh an object's mesh renderer draws.
class MeshFilter final : public Component {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return _sharedMesh; }
    void setSharedMesh(std::shared_ptr<Mesh> mesh) { _sharedMesh = std::move(mesh); }

private:
    std::shared_ptr<Mesh> _sharedMesh;
};

}  // namespace engine
