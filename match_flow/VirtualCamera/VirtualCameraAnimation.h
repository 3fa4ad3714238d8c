#pragma once

#include "match_flow/VirtualCamera/VirtualCameraBase.h"
#include "platform/Effects/Animation.h"

namespace MatchFlow {

// A camera moved by the default clip of its clip-animation component.
class VirtualCameraAnimation final : public VirtualCameraBase {
public:
    // Scene setting; validation takes the one on the same object.
    engine::Ref<engine::Animation> _animation;

    void OnValidate() override;
    void SetSpeedMultiplier(float speedMultiplier) override;
    // Speed back to 1, the clip stopped and rewound.
    void Reset() override;
    void Play(VirtualCameraPlayType playType) override;
    void Pause() override;

private:
    // The default clip's name, or none when the component has no clip to play.
    const std::string* DefaultClip() const;
};

}  // namespace MatchFlow
