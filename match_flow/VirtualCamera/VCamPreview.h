#pragma once

#include <memory>

#include "game_settings/VirtualCamera/VCamPresetObject.h"
#include "match_flow/VirtualCamera/VCameGameController.h"
#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"

namespace MatchFlow {

// Plays one preset through the director when it starts, for looking at a preset in the running scene.
class VCamPreview final : public engine::Behaviour {
public:
    // Scene settings.
    engine::Ref<VCameGameController> Controller;
    std::shared_ptr<GameSettings::VCamPresetObject> Preset;
    // Stay on the preset's last camera; cleared, the preview returns to the play camera.
    bool Looping = true;
    // Lead in with a short play-camera shot, as show time does.
    bool ShowTime = true;

protected:
    void Start() override;
};

}  // namespace MatchFlow
