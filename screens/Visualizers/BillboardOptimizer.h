#pragma once

#include "platform/Core/Behaviour.h"

namespace Screens {

// Makes sure a scene with billboards has both managers.
class BillboardOptimizer final : public engine::Behaviour {
public:
    bool autoSetup = true;

protected:
    void Start() override;
};

}  // namespace Screens
