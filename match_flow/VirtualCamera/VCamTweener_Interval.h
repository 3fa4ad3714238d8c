#pragma once

#include "match_flow/VirtualCamera/Tweener.h"

namespace MatchFlow {

// A pause between shots: the camera in use keeps moving.
class VCamTweener_Interval final : public Tweener {
public:
    explicit VCamTweener_Interval(float interval) : Interval(interval) {}

    float Interval = 0;

    engine::Task<void> Tween(VCamSwitcher* vCamSwitcher, engine::CancellationToken token) override;
    void Dispose() override {}
};

}  // namespace MatchFlow
