#pragma once

#include "platform/Core/Behaviour.h"

namespace Screens {

// Makes the camera on the same object also render a depth texture, which mobile shaders of the scene read.
class FixMobileDepth final : public engine::Behaviour {
public:
    void UndoDepthTextureMode();

protected:
    void Awake() override;
};

}  // namespace Screens
