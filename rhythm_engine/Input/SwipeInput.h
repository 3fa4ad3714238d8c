#pragma once

#include "platform/Input/IDragHandler.h"
#include "platform/Input/IPointerDownHandler.h"
#include "platform/Input/IPointerUpHandler.h"
#include "rhythm_engine/Input/BaseTileInput.h"
#include "rhythm_engine/Input/TileInputEvent.h"

namespace Rhythm {

// A press followed by a directional drag. The first drag event that has moved minSwipeDistance pixels
// from the press reports one End with its direction; a release without a swipe reports End with None.
// Drag events start once the pointer passes the event system's drag threshold.
class SwipeInput final : public BaseTileInput,
                         public engine::IPointerDownHandler,
                         public engine::IDragHandler,
                         public engine::IPointerUpHandler {
public:
    // Screen pixels.
    float minSwipeDistance = 2.0f;
    bool swipeTriggered = false;
    engine::Vector2 startScreenPos{0, 0};
    TileInputEvent OnSwipe;

    void ResetInputState() override;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
};

}  // namespace Rhythm
