#pragma once

#include <cstdint>

#include "platform/Core/Ref.h"
#include "platform/Effects/Animation.h"
#include "rhythm_engine/Rhythm/Components/RhythmBehaviour.h"
#include "rhythm_engine/Rhythm/Core/IScoreChange.h"

namespace Rhythm {

// Replays its animation on every score change; the score itself is shown elsewhere.
class ScoreText : public RhythmBehaviour, public IScoreChange {
public:
    ScoreText() = default;
    explicit ScoreText(std::shared_ptr<RhythmContext> context) : RhythmBehaviour(std::move(context)) {}

    engine::Ref<engine::Animation> _myAnimation;

    void OnScoreChange(int32_t score) override { UpdateView(score); }
    void UpdateView(int32_t score);
};

}  // namespace Rhythm
