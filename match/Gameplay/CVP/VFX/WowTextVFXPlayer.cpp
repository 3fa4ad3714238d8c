/*
 * Picks the particle effect for a judgement and swaps it in for the one shown before. Play,
 * PlayMiss and PlayShowTime all end in ShowParticleSystem, which alone tracks the current effect.
 * The streak badge can also run beside a grade text, untracked, so Play stops it itself.
 */
#include "match/Gameplay/CVP/VFX/WowTextVFXPlayer.h"

#include <fmt/format.h>

#include "game_settings/Gameplay/GameConfig.h"
#include "rhythm_engine/Rhythm/Components/ParticleSystemExtensions.h"
#include "rhythm_engine/Rhythm/Components/SetTextExtension.h"

namespace Match {

void WowTextVFXPlayer::Play(int32_t toleranceIndex, bool isSpacebar, bool showOnlyStreakOnPerfect) {
    // Comes before the range check, so even a call without a valid grade clears the previous
    // badge.
    if (engine::ParticleSystem* badge = _streak.get()) Rhythm::ParticleSystemExtensions::ResetAndStop(*badge);
    if (toleranceIndex < 0 || static_cast<size_t>(toleranceIndex) >= _wowTexts.size()) return;

    engine::ParticleSystem* effect = _wowTexts[static_cast<size_t>(toleranceIndex)].get();
    // For example, a streak of 3 with grade 0 on a spacebar tile, ComboAtSpace off and
    // showOnlyStreakOnPerfect false plays the badge together with the first grade text.
    if (toleranceIndex == 0 && streak >= 2) {
        if (GameSettings::GameConfig::ComboAtSpace) {
            effect = _wowTextStreak.get();
        } else if (isSpacebar) {
            if (showOnlyStreakOnPerfect) {
                effect = _streak.get();
            } else if (engine::ParticleSystem* badge = _streak.get()) {
                Rhythm::ParticleSystemExtensions::ResetAndPlay(*badge);
            }
        }
    }
    ShowParticleSystem(effect);
}

void WowTextVFXPlayer::ShowParticleSystem(engine::ParticleSystem* effect) {
    // An unassigned effect leaves the current text running.
    if (!effect) return;
    engine::ParticleSystem* last = _currentActivePS.get();
    if (last && last != effect && last != _showTimeText.get())
        Rhythm::ParticleSystemExtensions::ResetAndStop(*last);
    Rhythm::ParticleSystemExtensions::ResetAndPlay(*effect);
    _currentActivePS = effect;
}

void WowTextVFXPlayer::PlayMiss() {
    ShowParticleSystem(_missText.get());
}

void WowTextVFXPlayer::PlayShowTime() {
    ShowParticleSystem(_showTimeText.get());
}

void WowTextVFXPlayer::UpdateStreakText(int32_t value) {
    // Kept for Play, which compares the latest stored count with 2.
    streak = value;
    const std::string text = fmt::format("x{}", value);
    if (engine::Component* label = _wowTextStreakText.get()) Rhythm::SetTextExtension::SetText(label, text);
    if (engine::Component* label = _streakText.get()) Rhythm::SetTextExtension::SetText(label, text);
}

bool WowTextVFXPlayer::IsShowingShowTime() const {
    const engine::ParticleSystem* title = _showTimeText.get();
    return title && title->isPlaying();
}

}  // namespace Match
