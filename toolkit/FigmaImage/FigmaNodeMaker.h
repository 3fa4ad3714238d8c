#pragma once

#include "platform/Core/Behaviour.h"

namespace Toolkit::Vectrix {

// Marks where design shapes are made in a scene; it has no behaviour of its own.
class FigmaNodeMaker final : public engine::Behaviour {
public:
    FigmaNodeMaker() = default;
};

}  // namespace Toolkit::Vectrix
