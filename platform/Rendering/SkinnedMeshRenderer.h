#pragma once

#include <memory>

#include "platform/Rendering/Mesh.h"
#include "platform/Rendering/Renderer.h"

namespace engine {

// Draws a mesh bent by a skeleton, such as a dancer's body. Kept as state: the mesh and the materials.
class SkinnedMeshRenderer final : public Renderer {
public:
    std::shared_ptr<Mesh> sharedMesh;
};

}  // namespace engine
