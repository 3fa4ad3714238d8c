#pragma once

#include <cstdint>
#include <vector>

#include "platform/Core/Behaviour.h"
#include "platform/Core/Component.h"
#include "platform/Core/Ref.h"
#include "platform/Effects/ParticleSystem.h"

namespace Match {

// Shows the judgement texts: one effect per grade, the streak badge and its judgement, the miss text and
// the show-time title. Only one text shows at a time, except that the show-time title is never cut off.
class WowTextVFXPlayer : public engine::Behaviour {
public:
    // By grade: 0 Perfect, 1 Great, 2 Cool, 3 Miss.
    std::vector<engine::Ref<engine::ParticleSystem>> _wowTexts;
    engine::Ref<engine::ParticleSystem> _wowTextStreak;
    // Any component with a text property (a label or a world-space text).
    engine::Ref<engine::Component> _wowTextStreakText;
    engine::Ref<engine::ParticleSystem> _missText;
    engine::Ref<engine::ParticleSystem> _streak;
    engine::Ref<engine::Component> _streakText;
    engine::Ref<engine::ParticleSystem> _showTimeText;
    int32_t streak = 0;

    void Play(int32_t toleranceIndex, bool isSpacebar, bool showOnlyStreakOnPerfect);
    void PlayMiss();
    void PlayShowTime();
    void UpdateStreakText(int32_t value);
    bool IsShowingShowTime() const;
    void ShowParticleSystem(engine::ParticleSystem* effect);

    // The effect shown last; none before the first.
    engine::ParticleSystem* currentActivePS() const { return _currentActivePS.get(); }

private:
    engine::Ref<engine::ParticleSystem> _currentActivePS;
};

}  // namespace Match
