#include "profile/Profile/Progression/ProgressionSection.h"

#include <limits>

#include "profile/Profile/Profile.h"

namespace {

// Counters stop at the largest value instead of wrapping to a negative one.
void Increment(int32_t& counter) {
    if (counter < std::numeric_limits<int32_t>::max()) ++counter;
}

engine::Json NullableText(const std::string& text) {
    return text.empty() ? engine::Json(nullptr) : engine::Json(text);
}

}  // namespace

int32_t ProgressionSection::Level() const {
    const auto& profile = Profile();
    if (!profile || !profile->CareerPass) return 1;
    return profile->CareerPass->GetCurrentLevelIndex(CareerPassSection::DefaultPassId) + 1;
}

void ProgressionSection::UpdateWinStreak() {
    Increment(WinStreak);
    LoseStreak = 0;
    SaveProfile();
}

void ProgressionSection::UpdateLoseStreak() {
    Increment(LoseStreak);
    WinStreak = 0;
    SaveProfile();
}

void ProgressionSection::UpdateMatchCount() {
    Increment(GameEndCount);
    SaveProfile();
}

void ProgressionSection::FromJson(const engine::JsonReader& reader) {
    reader.Read("user_name", UserName);
    reader.Read("user_avatar", UserAvatar);
    reader.Read("current_dancer", CurrentDancer);
    reader.Read("winStreak", WinStreak);
    reader.Read("loseStreak", LoseStreak);
    reader.Read("gameEndCount", GameEndCount);
}

void ProgressionSection::ToJson(engine::JsonWriter& writer) const {
    writer.Write("user_name", NullableText(UserName));
    writer.Write("user_avatar", NullableText(UserAvatar));
    writer.Write("current_dancer", NullableText(CurrentDancer));
    writer.Write("winStreak", WinStreak);
    writer.Write("loseStreak", LoseStreak);
    writer.Write("gameEndCount", GameEndCount);
}

void ProgressionSection::SaveProfile() const {
    if (const auto& profile = Profile()) profile->Save();
}
