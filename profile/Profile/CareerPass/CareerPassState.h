#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Serialization/JsonReader.h"
#include "platform/Serialization/JsonWriter.h"
#include "profile/Sorvane/Profile/DataWithId.h"

// What the player has done in one career pass: the points collected, the claimed rewards per level and
// whether the premium track is unlocked.
class CareerPassState final : public Sorvane::Profile::DataWithId {
public:
    CareerPassState() = default;
    // Both claim lists start with one false per level of the pass.
    CareerPassState(std::string id, int32_t levelCount);

    void FromJson(const engine::JsonReader& reader);
    void ToJson(engine::JsonWriter& writer) const;

    int32_t CurrentPoints = 0;
    std::vector<bool> ClaimedFreeLevels;
    std::vector<bool> ClaimedPremiumLevels;
    bool PremiumBought = false;
};
