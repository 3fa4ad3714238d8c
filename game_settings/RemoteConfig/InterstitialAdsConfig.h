#pragma once

#include <vector>

#include "game_settings/RemoteConfig/DayDiffRuleTrigger.h"
#include "game_settings/RemoteConfig/FirstRuleTrigger.h"
#include "game_settings/RemoteConfig/RemoteConfigValue.h"
#include "platform/Serialization/JsonReader.h"
#include "platform/Serialization/JsonWriter.h"

namespace GameSettings {

// Interstitial pacing.
class InterstitialAdsConfig {
public:
    // Interstitials are shown only when set.
    bool is_ad_enabled = false;
    FirstRuleTrigger firstRuleTrigger;
    // Empty means no interstitial. A fetched array replaces the whole list.
    std::vector<DayDiffRuleTrigger> dayDiffRuleTrigger;

    void FromJson(const engine::JsonReader& reader) {
        RemoteConfigValue::ReadBool(reader, "is_ad_enabled", is_ad_enabled);
        RemoteConfigValue::ReadOver(reader, "firstRuleTrigger", firstRuleTrigger);
        reader.Read("dayDiffRuleTrigger", dayDiffRuleTrigger);
    }
    void ToJson(engine::JsonWriter& writer) const {
        writer.Write("is_ad_enabled", is_ad_enabled);
        writer.Write("firstRuleTrigger", firstRuleTrigger);
        writer.Write("dayDiffRuleTrigger", dayDiffRuleTrigger);
    }
};

}  // namespace GameSettings
