#pragma once

#include <memory>
#include <string>

#include "platform/Core/Ref.h"
#include "platform/Rendering/Material.h"
#include "platform/UI/Animator.h"
#include "rhythm_engine/Rhythm/Components/RhythmBehaviour.h"

namespace MatchFlow {

// Animates the stage itself: shows the runway at the first action stage, hides it during show time and
// raises the LED pulse while it lasts.
class StageAnimationController final : public Rhythm::RhythmBehaviour {
public:
    // The LED material's pulse property.
    static constexpr const char* LedPulseProperty = "_LEDPulse";

    explicit StageAnimationController(std::shared_ptr<Rhythm::RhythmContext> context = nullptr)
        : Rhythm::RhythmBehaviour(std::move(context)) {}

    // Scene settings.
    engine::Ref<engine::Animator> _runwayAnimator;
    std::shared_ptr<engine::Material> _ledMaterial;
    float _normalLedPulse = 1;
    float _showTimeLedPulse = 5;

    void Init() override;
    void OnMetaChanged(const std::string& key, const std::string& value);
    void OnStartShowTime();
    void OnStopShowTime();

protected:
    void OnDestroy() override;

private:
    void SetRunway(const char* state, float pulse);

    bool _hasFirstAction = false;
};

}  // namespace MatchFlow
