#pragma once

#include <cstdint>
#include <memory>

#include "platform/Async/Routine.h"
#include "platform/Async/Task.h"
#include "platform/Core/Ref.h"
#include "platform/Tween/Sequence.h"
#include "platform/UI/Animator.h"
#include "platform/UI/CanvasGroup.h"
#include "platform/UI/Text.h"
#include "platform/UI/VisualState.h"
#include "rhythm_engine/Rhythm/Components/RhythmBehaviour.h"

namespace MatchFlow {

// The score block of the HUD: total and spacebar score, the spacebar streak with a pulse, and the score
// of the running scoring sequence, which keeps showing for a second after the sequence closes.
class CVPScoreDisplay final : public Rhythm::RhythmBehaviour {
public:
    explicit CVPScoreDisplay(std::shared_ptr<Rhythm::RhythmContext> context = nullptr)
        : Rhythm::RhythmBehaviour(std::move(context)) {}

    // Scene data, each optional. States "ShowStreak" and "HideStreak".
    engine::Ref<engine::ui::Text> _totalScoreText;
    engine::Ref<engine::ui::Text> _streakText;
    engine::Ref<engine::ui::Text> _spacebarScoreText;
    engine::Ref<engine::ui::Text> _sequenceScoreText;
    engine::Ref<engine::ui::VisualState> _scoreVisualState;
    engine::Ref<engine::CanvasGroup> _sequenceScoreCanvasGroup;
    engine::Ref<engine::CanvasGroup> _streakCanvasGroup;
    engine::Ref<engine::Animator> _streakAnimator;

    // Both the context and the HUD initialise the block; the events are subscribed on the first call only,
    // so each handler runs once per event.
    void Init() override;

    void OnScoreChanged(int32_t score);
    void OnStreakChanged(int32_t streak);
    void OnSpacebarScoreChanged(int32_t score);
    void OnSequenceScoreChanged(int32_t score);
    void OnSequenceCountChanged(int32_t count);

    int32_t completedSequencesCount() const { return _completedSequencesCount; }

protected:
    void OnDestroy() override;

private:
    void Unsubscribe();
    void RefreshScoreTexts();
    void RefreshStreak(bool withEffect);
    void PlayStreakEffect();
    void RefreshSequenceScore();
    engine::Task<void> RefreshSequenceScoreLater();

    int32_t _currentScore = 0;
    int32_t _spacebarStreak = 0;
    int32_t _totalSpacebarScore = 0;
    int32_t _currentSequenceScore = 0;
    int32_t _completedSequencesCount = 0;
    bool _subscribed = false;
    std::shared_ptr<engine::Sequence> _streakVfxSequence;
    engine::Routine _sequenceRefresh;
};

}  // namespace MatchFlow
