#pragma once

#include "platform/Core/Behaviour.h"

namespace engine::ui {

// The pointer hit test of a canvas subtree: while it is disabled, no tap lands on a control below it.
class GraphicRaycaster final : public Behaviour {
public:
    GraphicRaycaster() = default;
};

}  // namespace engine::ui
