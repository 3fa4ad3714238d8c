#include "profile/Profile/CareerPass/CareerPassState.h"

#include <algorithm>

CareerPassState::CareerPassState(std::string id, int32_t levelCount)
    : DataWithId(std::move(id)),
      ClaimedFreeLevels(static_cast<size_t>(std::max(levelCount, 0)), false),
      ClaimedPremiumLevels(static_cast<size_t>(std::max(levelCount, 0)), false) {}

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
