#pragma once

#include <memory>
#include <string>

#include "platform/Core/Ref.h"
#include "platform/UI/Text.h"
#include "rhythm_engine/Rhythm/Components/RhythmBehaviour.h"

namespace MatchFlow {

// Shows the time left in the song as minutes and seconds.
class TimerUI final : public Rhythm::RhythmBehaviour {
public:
    explicit TimerUI(std::shared_ptr<Rhythm::RhythmContext> context = nullptr)
        : Rhythm::RhythmBehaviour(std::move(context)) {}

    engine::Ref<engine::ui::Text> _textTimer;

    // "mm:ss" of whole minutes and seconds; a time left that is not finite shows as "00:00".
    static std::string FormatRemaining(float remaining);

protected:
    void Update() override;
};

}  // namespace MatchFlow
