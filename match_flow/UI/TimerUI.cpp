#include "match_flow/UI/TimerUI.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "rhythm_engine/Rhythm/Core/RhythmContext.h"

namespace MatchFlow {

std::string TimerUI::FormatRemaining(float remaining) {
    // Casting an infinite or NaN time to an integer is undefined; such a clock has nothing left to show.
    if (!std::isfinite(remaining)) return "00:00";
    const float left = std::max(0.0f, remaining);
    const auto minutes = static_cast<int64_t>(std::floor(left / 60));
    const auto seconds = static_cast<int64_t>(std::floor(std::fmod(left, 60.0f)));
    return fmt::format("{:02}:{:02}", minutes, seconds);
}

void TimerUI::Update() {
    const Rhythm::RhythmContext* rhythm = context();
    if (!rhythm || !_textTimer) return;
    _textTimer->setText(FormatRemaining(rhythm->gameDuration() - rhythm->gameTime()));
}

}  // namespace MatchFlow
