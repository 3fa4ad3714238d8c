#pragma once

#include <cstdint>

#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/Rendering/Camera.h"

namespace Toolkit::Views {

// The drawing root of a view: where it sorts among the other views and how it is put on screen. Kept as
// state; nothing is drawn.
class Canvas final : public engine::Behaviour {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

    int32_t sortingLayerID = 0;
    int32_t sortingOrder = 0;
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    engine::Ref<engine::Camera> worldCamera;
};

}  // namespace Toolkit::Views
