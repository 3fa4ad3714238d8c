#include "profile/Profile/CareerPass/CareerPassConfig.h"

namespace {

bool HasType(const std::optional<CareerPassConfig::Reward>* reward) {
    return reward && *reward && !(*reward)->Type.empty();
}

}  // namespace

void CareerPassConfig::Reward::FromJson(const engine::JsonReader& reader) {
    reader.Read("Type", Type);
    reader.Read("Id", Id);
    reader.Read("Amount", Amount);
}

void CareerPassConfig::Reward::ToJson(engine::JsonWriter& writer) const {
    writer.Write("Type", Type);
    writer.Write("Id", Id);
    writer.Write("Amount", Amount);
}

void CareerPassConfig::Level::FromJson(const engine::JsonReader& reader) {
    reader.Read("RequiredPoints", RequiredPoints);
    reader.Read("FreeReward", FreeReward);
    reader.Read("PremiumReward", PremiumReward);
}

void CareerPassConfig::Level::ToJson(engine::JsonWriter& writer) const {
    writer.Write("RequiredPoints", RequiredPoints);
    writer.Write("FreeReward", FreeReward);
    writer.Write("PremiumReward", PremiumReward);
}

const CareerPassConfig::Level* CareerPassConfig::SafeGetLevel(int32_t levelIndex) const {
    if (Levels.empty()) return nullptr;
    if (levelIndex < 0) return &Levels.front();
    if (static_cast<size_t>(levelIndex) >= Levels.size()) return &Levels.back();
    return &Levels[static_cast<size_t>(levelIndex)];
}

bool CareerPassConfig::HasFreeReward(int32_t levelIndex) const {
    return HasType(GetReward(levelIndex, false));
}

bool CareerPassConfig::HasPremiumReward(int32_t levelIndex) const {
    return HasType(GetReward(levelIndex, true));
}

const std::optional<CareerPassConfig::Reward>* CareerPassConfig::GetReward(int32_t levelIndex,
                                                                           bool premium) const {
    const Level* level = SafeGetLevel(levelIndex);
    if (!level) return nullptr;
    return premium ? &level->PremiumReward : &level->FreeReward;
}

void CareerPassConfig::FromJson(const engine::JsonReader& reader) {
    reader.Read("Levels", Levels);
}

void CareerPassConfig::ToJson(engine::JsonWriter& writer) const {
    writer.Write("Levels", Levels);
}
