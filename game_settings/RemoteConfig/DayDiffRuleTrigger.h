#pragma once

#include <cstdint>

#include "game_settings/RemoteConfig/RemoteConfigValue.h"
#include "platform/Serialization/JsonReader.h"
#include "platform/Serialization/JsonWriter.h"

namespace GameSettings {

// One interstitial pacing rule by account age.
class DayDiffRuleTrigger {
public:
    // Applies from this many whole days after the profile's creation.
    int32_t day_diff = 0;
    // Least seconds between two interstitials.
    int32_t interval = 60;
    // Most interstitials per day.
    int32_t max_daily = 20;

    bool operator==(const DayDiffRuleTrigger&) const = default;

    void FromJson(const engine::JsonReader& reader) {
        RemoteConfigValue::ReadInt(reader, "day_diff", day_diff);
        RemoteConfigValue::ReadInt(reader, "interval", interval);
        RemoteConfigValue::ReadInt(reader, "max_daily", max_daily);
    }
    void ToJson(engine::JsonWriter& writer) const {
        writer.Write("day_diff", day_diff);
        writer.Write("interval", interval);
        writer.Write("max_daily", max_daily);
    }
};

}  // namespace GameSettings
