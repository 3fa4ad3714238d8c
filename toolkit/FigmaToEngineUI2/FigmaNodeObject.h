#pragma once

#include "platform/Core/Behaviour.h"

namespace FigmaToEngineUI2 {

// Marks a scene object the import tooling made from a design node; it has no behaviour of its own.
class FigmaNodeObject final : public engine::Behaviour {
public:
    FigmaNodeObject() = default;
};

}  // namespace FigmaToEngineUI2
