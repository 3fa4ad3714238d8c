#pragma once

#include "match_flow/VirtualCamera/VirtualCameraGroup.h"

namespace MatchFlow {

// A group whose sub-cameras are cut to in turn while it plays, each held for its duration times the
// speed multiplier; the last one stays.
class VirtualCameraFlashCut final : public VirtualCameraGroup {
public:
    // Scene setting: seconds per sub-camera at speed multiplier 1.
    float _duration = 1;

    // Activating also shows the first sub-camera at once.
    void Activate(bool isActive) override;
    void Reset() override;
    void Play(VirtualCameraPlayType playType) override;
    // Only sub-camera `index` is active; nothing without sub-cameras.
    void ActivateCamByIndex(int index);

protected:
    void OnDestroy() override;

private:
    engine::Task<void> RunCuts(engine::CancellationToken token);

    engine::CancellationTokenSource _cts;
};

}  // namespace MatchFlow
