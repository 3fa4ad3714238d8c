#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/Input/IDragHandler.h"
#include "platform/Input/IPointerDownHandler.h"
#include "platform/Input/IPointerUpHandler.h"
#include "platform/Input/RaycastResult.h"

namespace Match {

// Makes a swipe tile transparent to gestures: a press on it, with its drags and its release, goes on to
// the first object behind the tiles that takes presses (the screen-wide swipe surface), so a swipe that
// starts on the tile is judged like one that starts beside it, and a tap on it is no swipe at all.
class SwipeSurfaceRelay : public engine::Behaviour,
                          public engine::IPointerDownHandler,
                          public engine::IDragHandler,
                          public engine::IPointerUpHandler {
public:
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    // The object a pointer's press went on to; null when none.
    engine::GameObject* RelayTarget(int32_t pointerId) const;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    engine::GameObject* FindSurfaceBehind(const engine::PointerEventData& eventData);
    void Forget(int32_t pointerId);

    std::vector<std::pair<int32_t, engine::Ref<engine::GameObject>>> _targets;
    // Kept for its storage: a press does not allocate once the tile is warm.
    std::vector<engine::RaycastResult> _hits;
};

}  // namespace Match
