/*
 * Shows the score, spacebar streak and sequence score by listening to the rhythm context and the
 * match event hub. Each handler stores the new value and then redraws from the stored fields, so a
 * redraw can also run at the start or after a delay and still show the latest state. Init attaches
 * the handlers once and OnDestroy detaches them before stopping the running effects. Texts and
 * canvas groups are optional; a missing one just leaves its part undrawn.
 */
#include "match_flow/Gameplay/CVPScoreDisplay.h"

#include <fmt/format.h>

#include "game_settings/Gameplay/GameConfig.h"
#include "match/Gameplay/CVP/Events/CVPEventSystem.h"
#include "platform/Async/Waits.h"
#include "platform/Core/GameObject.h"
#include "platform/Events/Delegate.h"
#include "platform/Tween/Tweens.h"
#include "platform/Util/Format.h"
#include "rhythm_engine/Rhythm/Core/RhythmContext.h"

namespace MatchFlow {

namespace {

constexpr float kSequenceHoldSeconds = 1;

}  // namespace

void CVPScoreDisplay::Init() {
    RhythmBehaviour::Init();
    // The flag keeps a repeated Init from attaching the handlers twice, which would run each of
    // them twice per event.
    if (Rhythm::RhythmContext* rhythm = context(); rhythm && !_subscribed) {
        _subscribed = true;
        rhythm->OnGameScoreChange += engine::Delegate<int32_t>(this, &CVPScoreDisplay::OnScoreChanged);
        auto& events = Match::CVPEventSystem::Events();
        events.OnSpacebarStreakChange += engine::Delegate<int32_t>(this, &CVPScoreDisplay::OnStreakChanged);
        events.OnSpacebarScoreChange +=
            engine::Delegate<int32_t>(this, &CVPScoreDisplay::OnSpacebarScoreChanged);
        events.OnSequenceScoreChange +=
            engine::Delegate<int32_t>(this, &CVPScoreDisplay::OnSequenceScoreChanged);
        events.OnSequenceCountChange +=
            engine::Delegate<int32_t>(this, &CVPScoreDisplay::OnSequenceCountChanged);
        // Draws the stored values at once, so the labels do not wait for a first event; the streak
        // appears without a pulse.
        RefreshScoreTexts();
        RefreshStreak(false);
        RefreshSequenceScore();
    }
    // Outside the guard, so a repeated Init applies the current setting again.
    if (_scoreVisualState)
        _scoreVisualState->SetState(GameSettings::GameConfig::ComboAtSpace ? "HideStreak" : "ShowStreak");
}

void CVPScoreDisplay::Unsubscribe() {
    Rhythm::RhythmContext* rhythm = context();
    if (!_subscribed || !rhythm) return;
    _subscribed = false;
    rhythm->OnGameScoreChange -= engine::Delegate<int32_t>(this, &CVPScoreDisplay::OnScoreChanged);
    auto& events = Match::CVPEventSystem::Events();
    events.OnSpacebarStreakChange -= engine::Delegate<int32_t>(this, &CVPScoreDisplay::OnStreakChanged);
    events.OnSpacebarScoreChange -= engine::Delegate<int32_t>(this, &CVPScoreDisplay::OnSpacebarScoreChanged);
    events.OnSequenceScoreChange -= engine::Delegate<int32_t>(this, &CVPScoreDisplay::OnSequenceScoreChanged);
    events.OnSequenceCountChange -= engine::Delegate<int32_t>(this, &CVPScoreDisplay::OnSequenceCountChanged);
}

void CVPScoreDisplay::OnDestroy() {
    // Comes first so that no score event reaches this object while it is being torn down.
    Unsubscribe();
    if (_streakVfxSequence) _streakVfxSequence->Kill();
    _sequenceRefresh.Stop();
    RhythmBehaviour::OnDestroy();
}

void CVPScoreDisplay::OnScoreChanged(int32_t score) {
    _currentScore = score;
    if (_totalScoreText) _totalScoreText->setText(engine::Format::Number(_currentScore, "N0"));
}

void CVPScoreDisplay::OnSpacebarScoreChanged(int32_t score) {
    _totalSpacebarScore = score;
    RefreshScoreTexts();
}

void CVPScoreDisplay::RefreshScoreTexts() {
    if (_totalScoreText) _totalScoreText->setText(engine::Format::Number(_currentScore, "N0"));
    if (_spacebarScoreText) _spacebarScoreText->setText(engine::Format::Number(_totalSpacebarScore, "N0"));
}

void CVPScoreDisplay::OnStreakChanged(int32_t streak) {
    const int32_t previous = _spacebarStreak;
    _spacebarStreak = streak;
    // Only a rise pulses: 3 to 4 does, while a repeated 4 just rewrites the text and a drop to 0
    // hides it.
    RefreshStreak(streak > previous);
    if (_streakAnimator) _streakAnimator->SetInteger("Streak", streak);
}

void CVPScoreDisplay::RefreshStreak(bool withEffect) {
    if (!_streakText) return;
    // The group is hidden through its alpha and the text keeps its last value, which the next
    // positive streak overwrites before it can pulse.
    if (_spacebarStreak <= 0) {
        if (_streakCanvasGroup) _streakCanvasGroup->setAlpha(0);
        return;
    }
    if (_streakCanvasGroup) _streakCanvasGroup->setAlpha(1);
    _streakText->setText(fmt::format("x{}", _spacebarStreak));
    if (withEffect) PlayStreakEffect();
}

void CVPScoreDisplay::PlayStreakEffect() {
    if (!_streakCanvasGroup) return;
    // Completed rather than dropped, so a pulse cut short leaves the scale and colour where they rest.
    if (_streakVfxSequence) _streakVfxSequence->Kill(true);
    _streakVfxSequence = engine::Tweens::Sequence();
    _streakVfxSequence->Append(
        engine::Tweens::PunchScale(_streakCanvasGroup->transform(), {0.5f, 0.5f, 0.5f}, 0.3f, 10, 1.0f));
    if (!_streakText) return;
    // Has to be read after the previous sequence was completed; in the middle of a flash it would
    // pick up a half-white colour and restore that as the resting one.
    const engine::Color remembered = _streakText->color();
    engine::Ref<engine::ui::Text> label = _streakText;
    auto flash = engine::Tweens::ToColor(remembered, {1, 1, 1, 1}, 0.1f, [label](engine::Color color) {
        if (label) label->setColor(color);
    });
    // Two yoyo loops of 0.1 seconds go to white and back in 0.2, within the 0.3 seconds of the
    // punch. The callbacks hold the label's Ref and test it, as the label may be gone by then.
    flash->SetLoops(2, engine::LoopType::Yoyo).SetLink(label.get()).OnComplete([label, remembered] {
        if (label) label->setColor(remembered);
    });
    _streakVfxSequence->Join(flash);
}

void CVPScoreDisplay::OnSequenceScoreChanged(int32_t score) {
    const int32_t previous = _currentSequenceScore;
    // Stored even when the drawing is put off. After 300 falls to 0 the label still reads 300, but
    // a following 50 is compared with 0, so it cancels the wait and shows at once.
    _currentSequenceScore = score;
    if (score >= previous) {
        _sequenceRefresh.Stop();
        RefreshSequenceScore();
        return;
    }
    // A closed sequence keeps its last score on show for a moment, whatever the game's time scale.
    _sequenceRefresh.Stop();
    _sequenceRefresh = StartCoroutine([this] { return RefreshSequenceScoreLater(); });
}

engine::Task<void> CVPScoreDisplay::RefreshSequenceScoreLater() {
    co_await engine::Delay(kSequenceHoldSeconds, engine::DelayType::Realtime);
    // Draws the field as it is now, not a value kept from when the wait began.
    RefreshSequenceScore();
}

void CVPScoreDisplay::RefreshSequenceScore() {
    if (!_sequenceScoreText) return;
    // The text is written even at 0, when the group is made transparent, so no old score is left
    // for the next sequence to reveal.
    _sequenceScoreText->setText(engine::Format::Number(_currentSequenceScore, "N0"));
    if (_sequenceScoreCanvasGroup)
        _sequenceScoreCanvasGroup->setAlpha(_currentSequenceScore > 0 ? 1.0f : 0.0f);
}

void CVPScoreDisplay::OnSequenceCountChanged(int32_t count) {
    _completedSequencesCount = count;
}

}  // namespace MatchFlow
