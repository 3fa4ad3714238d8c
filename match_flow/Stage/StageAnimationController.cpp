/*
 * Drives the runway animator and the LED material from two sources: the song's stage metadata and
 * the global show-time events. Init subscribes to both and OnDestroy unsubscribes with matching
 * delegates. The first action stage plays the runway's entrance once, while show time goes through
 * SetRunway, which changes runway and LED pulse together.
 */
#include "match_flow/Stage/StageAnimationController.h"

#include "match/Gameplay/CVP/CVPExtensions.h"
#include "match/Gameplay/CVP/Events/CVPEventSystem.h"
#include "rhythm_engine/Rhythm/Core/RhythmContext.h"
#include "rhythm_engine/Rhythm/System/MetaInfo.h"

namespace MatchFlow {
void StageAnimationController::Init() {
    RhythmBehaviour::Init();
    // The metadata signal belongs to the context, so it is hooked up only if there is one; the
    // show-time events are global and need none.
    if (Rhythm::RhythmContext* rhythm = context()) {
        rhythm->OnMetaChanged += engine::Delegate<const std::string&, const std::string&>(
            this, &StageAnimationController::OnMetaChanged);
    }
    auto& events = Match::CVPEventSystem::Events();
    events.OnStartShowTime += engine::Delegate<>(this, &StageAnimationController::OnStartShowTime);
    events.OnStopShowTime += engine::Delegate<>(this, &StageAnimationController::OnStopShowTime);
}

void StageAnimationController::OnDestroy() {
    if (Rhythm::RhythmContext* rhythm = context()) {
        rhythm->OnMetaChanged -= engine::Delegate<const std::string&, const std::string&>(
            this, &StageAnimationController::OnMetaChanged);
        auto& events = Match::CVPEventSystem::Events();
        events.OnStartShowTime -= engine::Delegate<>(this, &StageAnimationController::OnStartShowTime);
        events.OnStopShowTime -= engine::Delegate<>(this, &StageAnimationController::OnStopShowTime);
    }
    RhythmBehaviour::OnDestroy();
}

void StageAnimationController::OnMetaChanged(const std::string& key, const std::string& value) {
    // The runway shows once, at the first action stage.
    if (key != "stage" || value != "action" || _hasFirstAction) return;
    // Set before the animator is checked, so the first action stage uses up the single showing
    // even when no animator is assigned.
    _hasFirstAction = true;
    if (_runwayAnimator) _runwayAnimator->Play("Show");
}

void StageAnimationController::OnStartShowTime() {
    SetRunway("Hide", _showTimeLedPulse);
}

void StageAnimationController::OnStopShowTime() {
    // A show time that ends with the outro keeps the runway hidden.
    if (Rhythm::RhythmContext* rhythm = context()) {
        const auto stage = Match::CVPExtensions::CurrentStageMeta(*rhythm);
        // Without a context or a current stage entry the runway comes back as usual.
        if (stage && stage->value == "outro") return;
    }
    SetRunway("Show", _normalLedPulse);
}

void StageAnimationController::SetRunway(const char* state, float pulse) {
    // Animator and material are each optional, and a missing one does not hold back the other.
    if (_runwayAnimator) _runwayAnimator->Play(state);
    if (_ledMaterial) _ledMaterial->SetFloat(LedPulseProperty, pulse);
}

}  // namespace MatchFlow
