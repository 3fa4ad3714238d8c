#pragma once

#include <cstdint>
#include <memory>

#include "platform/Audio/AudioClip.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"

namespace MatchFlow {

// The game's short sound effects, played as one-shots on one audio source (the effects bus) through static
// calls, so any screen or match component can play one without holding a reference. The first player of a
// scene is the one; a second destroys itself. With none, every call is silent.
class SFXPlayer : public engine::Behaviour {
public:
    // Scene settings.
    engine::Ref<engine::AudioSource> _sfxBus;
    // Great and cool tile hits.
    std::shared_ptr<engine::AudioClip> _tapGreatSound;
    // A perfect tile hit that starts a streak, and one that goes on with it.
    std::shared_ptr<engine::AudioClip> _tapPerfectSound;
    std::shared_ptr<engine::AudioClip> _tapPerfectXSound;
    // The show-time stinger and its voice, started together.
    std::shared_ptr<engine::AudioClip> _tapShowTime;
    std::shared_ptr<engine::AudioClip> _voShowTime;
    std::shared_ptr<engine::AudioClip> _crowdApplauseSFX;
    // The countdown's first (3) and last (0) steps.
    std::shared_ptr<engine::AudioClip> _countdownReady;
    std::shared_ptr<engine::AudioClip> _countdownLetsGo;
    std::shared_ptr<engine::AudioClip> _defaultButtonSound;
    std::shared_ptr<engine::AudioClip> _dancerSelectSound;

    // The player of the scene; null when there is none.
    static SFXPlayer* Instance() { return _instance.get(); }

    static void PlaySFX(const std::shared_ptr<engine::AudioClip>& clip);
    static void PlayDefaultButtonSound();
    static void PlayButtonSound(const std::shared_ptr<engine::AudioClip>& clip);
    static void PlayCrowdApplauseSound();
    static void PlayDancerSelectedSound();
    // toleranceIndex is the hit's grade: 0 perfect, 1 great, 2 cool; streak the spacebar perfect streak after
    // the hit. Any other grade, or no player, warns and plays nothing.
    static void PlayTapTileSound(int32_t toleranceIndex, int32_t streak);
    static void PlayShowTimeSound();
    // 3 plays the ready call, 0 the lets-go call; the steps between are silent.
    static void PlayCountdownSound(int32_t countdown);

protected:
    void Awake() override;

private:
    // The clip of the instance's field, or nothing without an instance.
    static void PlayField(std::shared_ptr<engine::AudioClip> SFXPlayer::*field);

    static inline engine::Ref<SFXPlayer> _instance;
};

}  // namespace MatchFlow
