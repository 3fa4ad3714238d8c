#pragma once

#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/UI/RawImage.h"

namespace Screens {

// Scrolls a raw image's texture rectangle, its size unchanged.
class ScrollerBGUI final : public engine::Behaviour {
public:
    engine::Ref<engine::ui::RawImage> _img;
    // Texture units per second.
    engine::Vector2 scrollDelta{0.1f, 0.1f};

protected:
    void Update() override;
};

}  // namespace Screens
