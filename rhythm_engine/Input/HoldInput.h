#pragma once

#include <cstdint>
#include <optional>

#include "platform/Async/Routine.h"
#include "platform/Async/Task.h"
#include "platform/Input/IPointerDownHandler.h"
#include "platform/Input/IPointerMoveHandler.h"
#include "platform/Input/IPointerUpHandler.h"
#include "rhythm_engine/Input/BaseTileInput.h"
#include "rhythm_engine/Input/TileInputEvent.h"

namespace Rhythm {

// A press followed by a per-frame hold. The hold ends when the held pointer's last position leaves the
// target collider, or a short delay after its release; a press within that delay keeps the hold going,
// under the pointer of that press.
class HoldInput final : public BaseTileInput,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerMoveHandler {
public:
    // Game time between the release and the end of the hold.
    static constexpr double kReleaseDelay = 0.1;

    TileInputEvent OnHold;
    bool isHolding = false;
    std::optional<engine::Routine> holdRoutine;
    engine::Vector3 currentWorldPos{0, 0, 0};
    int32_t holdingPointerId = -1;
    std::optional<engine::Routine> endDelayRoutine;

    void ResetInputState() override;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerMove(engine::PointerEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    engine::Task<void> HoldRoutine();
    engine::Task<void> EndDelayRoutine();
    bool IsHoldRoutineAlive() const { return holdRoutine && holdRoutine->IsRunning(); }
    void Raise(InputPhase phase);
    void StopRoutines();
    static void Stop(std::optional<engine::Routine>& routine);
};

}  // namespace Rhythm
