#pragma once

#include "match_flow/VirtualCamera/VirtualCameraBase.h"
#include "platform/VirtualCameras/SplineDolly.h"

namespace MatchFlow {

// A camera travelling along its dolly's spline track while it plays, at a steady speed times its speed
// multiplier; the run is not bounded by the track's end.
class VirtualCameraDollySpline final : public VirtualCameraBase {
public:
    // Scene settings.
    engine::Ref<engine::SplineDolly> _dolly;
    // Track position units per second.
    float _dollySpeed = 0.04f;

    // Also stops the run and puts the camera back at the track's start.
    void Reset() override;
    // Starts the run (one at a time); deactivation alone does not stop it.
    void Play(VirtualCameraPlayType playType) override;
    void Pause() override;

private:
    engine::Task<void> RunDolly(engine::CancellationToken token);
    void StopDolly();

    engine::CancellationTokenSource _ctsDollyRunning;
};

}  // namespace MatchFlow
