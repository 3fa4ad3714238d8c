#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Serialization/JsonReader.h"
#include "platform/Serialization/JsonWriter.h"

// A pass described locally (by a designer's file) rather than by live content. The game reads passes from
// live content; this form is kept for tools.
class CareerPassConfig {
public:
    struct Reward {
        std::string Type;
        std::string Id;
        int32_t Amount = 0;

        void FromJson(const engine::JsonReader& reader);
        void ToJson(engine::JsonWriter& writer) const;
    };
    struct Level {
        int32_t RequiredPoints = 0;
        std::optional<Reward> FreeReward;
        std::optional<Reward> PremiumReward;

        void FromJson(const engine::JsonReader& reader);
        void ToJson(engine::JsonWriter& writer) const;
    };

    // Level 0 for a negative index, the last level past the end; none when there are no levels.
    const Level* SafeGetLevel(int32_t levelIndex) const;
    // The level's reward exists and names a type.
    bool HasFreeReward(int32_t levelIndex) const;
    bool HasPremiumReward(int32_t levelIndex) const;
    const std::optional<Reward>* GetReward(int32_t levelIndex, bool premium) const;

    void FromJson(const engine::JsonReader& reader);
    void ToJson(engine::JsonWriter& writer) const;

    std::vector<Level> Levels;
};
