#pragma once

#include "platform/Input/IPointerDownHandler.h"
#include "rhythm_engine/Input/BaseTileInput.h"
#include "rhythm_engine/Input/TileInputEvent.h"

namespace Rhythm {

// A tap: a press on the tile begins and at once ends a touch.
class TouchInput final : public BaseTileInput, public engine::IPointerDownHandler {
public:
    TileInputEvent OnTouch;

    void OnPointerDown(engine::PointerEventData& eventData) override;
};

}  // namespace Rhythm
