/*
 * Routes each sound request through one shared player to its effects bus. The calls for built-in
 * sounds pick a clip field and hand it to PlayField, which reads it from the current instance and
 * passes it on to PlaySFX, where a missing player, bus or clip ends the call quietly.
 */
#include "match_flow/Gameplay/SFXPlayer.h"

#include <string>

#include "platform/Log/Debug.h"

namespace MatchFlow {

void SFXPlayer::Awake() {
    if (_instance) {
        // The early return matters: the duplicate must not replace the player already registered.
        Destroy(this);
        return;
    }
    _instance = this;
}

void SFXPlayer::PlaySFX(const std::shared_ptr<engine::AudioClip>& clip) {
    SFXPlayer* player = Instance();
    if (!player || !player->_sfxBus || !clip) return;
    player->_sfxBus->PlayOneShot(clip);
}

// Taking a member pointer instead of a clip lets callers name a sound before knowing whether a
// player exists.
void SFXPlayer::PlayField(std::shared_ptr<engine::AudioClip> SFXPlayer::*field) {
    if (SFXPlayer* player = Instance()) PlaySFX(player->*field);
}

void SFXPlayer::PlayDefaultButtonSound() {
    PlayField(&SFXPlayer::_defaultButtonSound);
}

void SFXPlayer::PlayButtonSound(const std::shared_ptr<engine::AudioClip>& clip) {
    PlaySFX(clip);
}

void SFXPlayer::PlayCrowdApplauseSound() {
    PlayField(&SFXPlayer::_crowdApplauseSFX);
}

void SFXPlayer::PlayDancerSelectedSound() {
    PlayField(&SFXPlayer::_dancerSelectSound);
}

void SFXPlayer::PlayTapTileSound(int32_t toleranceIndex, int32_t streak) {
    if (!Instance()) {
        engine::Debug::LogWarning("SFXPlayer instance is null!");
        return;
    }
    switch (toleranceIndex) {
        case 0:
            // The streak already counts this hit, so a first perfect arrives as 1 and plays
            // _tapPerfectSound, while 2 and up play _tapPerfectXSound.
            PlayField(streak > 1 ? &SFXPlayer::_tapPerfectXSound : &SFXPlayer::_tapPerfectSound);
            return;
        case 1:
        case 2:
            PlayField(&SFXPlayer::_tapGreatSound);
            return;
        default:
            engine::Debug::LogWarning("SFXPlayer.PlayTapTileSound - Invalid tolerance index: " +
                                      std::to_string(toleranceIndex));
    }
}

void SFXPlayer::PlayShowTimeSound() {
    PlayField(&SFXPlayer::_tapShowTime);
    PlayField(&SFXPlayer::_voShowTime);
}

void SFXPlayer::PlayCountdownSound(int32_t countdown) {
    if (countdown == 3) PlayField(&SFXPlayer::_countdownReady);
    if (countdown == 0) PlayField(&SFXPlayer::_countdownLetsGo);
}

}  // namespace MatchFlow
