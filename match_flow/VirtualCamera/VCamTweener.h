#pragma once

#include <memory>
#include <string_view>

#include "match_flow/VirtualCamera/Tweener.h"
#include "platform/Memory/PoolAllocator.h"

namespace MatchFlow {

// One camera shot: switch to the camera and reset it, rest for the delay, then play it at the speed
// multiplier and hold for the duration (none when 0 or less: the camera moves on until the next shot).
class VCamTweener final : public Tweener {
public:
    VCamTweener(std::string_view vCamId, float duration) : VCamId(vCamId), Duration(duration) {}

    // On the small-object pool, as every phase change of the stage builds its shots anew.
    static std::shared_ptr<VCamTweener> Do(std::string_view vCamId, float duration, float speedMultiplier,
                                           float delay);

    engine::PooledString VCamId;
    float Duration = 0;
    float Delay = 0;
    float SpeedMultiplier = 1;

    VCamTweener& SetDelay(float delay) {
        Delay = delay;
        return *this;
    }
    VCamTweener& SetSpeedMultiplier(float speedMultiplier) {
        SpeedMultiplier = speedMultiplier;
        return *this;
    }

    engine::Task<void> Tween(VCamSwitcher* vCamSwitcher, engine::CancellationToken token) override;
    void Dispose() override;
};

}  // namespace MatchFlow
