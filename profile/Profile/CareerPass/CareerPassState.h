#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Serialization/JsonReader.h"
#include "platform/Serialization/JsonWriter.h"
#include "profile/Sorvane/Profile/DataWithId.h"

// What the player has done in one career pass: the points collected, the claimed rewards per level and
// whether the premium track is unlocked. Points only grow, flags only go from false to true.
class CareerPassState final : public Sorvane::Profile::DataWithId {
public:
    CareerPassState() = default;
    // Both claim lists start with one false per level of the pass.
    CareerPassState(std::string id, int32_t levelCount);

    // False for a level outside the chosen list (a level added to the pass after the state was made).
    bool IsCheckpointClaimed(int32_t levelIndex, bool premium) const;
    // Grows the chosen list up to the level when needed; a negative level is refused.
    void MarkClaimed(int32_t levelIndex, bool premium);
    // Stops at the largest count rather than wrapping to a negative one.
    void AddPoints(int32_t points);
    void SetPremiumBought(bool value) { PremiumBought = value; }

    void FromJson(const engine::JsonReader& reader);
    void ToJson(engine::JsonWriter& writer) const;

    int32_t CurrentPoints = 0;
    std::vector<bool> ClaimedFreeLevels;
    std::vector<bool> ClaimedPremiumLevels;
    bool PremiumBought = false;
};
