#include "profile/Profile/CareerPass/CareerPassState.h"

#include <algorithm>

#include "profile/Sorvane/Utils/CountExtensions.h"

CareerPassState::CareerPassState(std::string id, int32_t levelCount)
    : DataWithId(std::move(id)),
      ClaimedFreeLevels(static_cast<size_t>(std::max(levelCount, 0)), false),
      ClaimedPremiumLevels(static_cast<size_t>(std::max(levelCount, 0)), false) {}

bool CareerPassState::IsCheckpointClaimed(int32_t levelIndex, bool premium) const {
    const auto& claimed = premium ? ClaimedPremiumLevels : ClaimedFreeLevels;
    if (levelIndex < 0 || static_cast<size_t>(levelIndex) >= claimed.size()) return false;
    return claimed[static_cast<size_t>(levelIndex)];
}

void CareerPassState::MarkClaimed(int32_t levelIndex, bool premium) {
    if (levelIndex < 0) return;
    auto& claimed = premium ? ClaimedPremiumLevels : ClaimedFreeLevels;
    const auto index = static_cast<size_t>(levelIndex);
    if (claimed.size() <= index) claimed.resize(index + 1, false);
    claimed[index] = true;
}

void CareerPassState::AddPoints(int32_t points) {
    CurrentPoints = Sorvane::Utils::CountExtensions::Saturate(int64_t{CurrentPoints} + points);
}

void CareerPassState::FromJson(const engine::JsonReader& reader) {
    DataWithId::FromJson(reader);
    reader.Read("current_points", CurrentPoints);
    reader.Read("claimed_free_levels", ClaimedFreeLevels);
    reader.Read("claimed_premium_levels", ClaimedPremiumLevels);
    reader.Read("premium_bought", PremiumBought);
}

void CareerPassState::ToJson(engine::JsonWriter& writer) const {
    DataWithId::ToJson(writer);
    writer.Write("current_points", CurrentPoints);
    writer.Write("claimed_free_levels", ClaimedFreeLevels);
    writer.Write("claimed_premium_levels", ClaimedPremiumLevels);
    writer.Write("premium_bought", PremiumBought);
}
