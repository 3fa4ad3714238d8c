#pragma once

#include "platform/Rendering/Renderer.h"

namespace engine {

// Draws the mesh of the object's mesh filter.
class MeshRenderer final : public Renderer {};

}  // namespace engine
