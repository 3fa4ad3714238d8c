#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "game_settings/RemoteConfig/EventTrackingConfig.h"
#include "game_settings/RemoteConfig/GameplayConfig.h"
#include "game_settings/RemoteConfig/InterstitialAdsConfig.h"
#include "game_settings/RemoteConfig/RemoteConfigValue.h"
#include "platform/Log/Debug.h"
#include "platform/Serialization/JsonReader.h"
#include "platform/Serialization/JsonSerializer.h"
#include "platform/Serialization/JsonWriter.h"

namespace GameSettings {

// The game's view of the remote configuration: tuning that changes without a new build. It starts at its
// defaults and is written over from the fetched document once per launch; readers read it at use.
class FirebaseConfig {
public:
    EventTrackingConfig event_tracking;
    GameplayConfig gameplay_config;
    // App-review mode: tutorials count as done and rewarded videos grant without an ad.
    bool app_review_status = false;
    // The live-content song list and dancer list in use.
    std::string song_list_id = "main";
    std::string dancer_list_id = "main";
    InterstitialAdsConfig interstitial_ads_config;

    // Writes the members json holds over this document, at every level; members it lacks keep their
    // values. A document that cannot be read changes nothing and logs why. Returns whether it was applied.
    bool Overwrite(std::string_view json) {
        FirebaseConfig updated = *this;
        try {
            engine::JsonSerializer::FromJsonOverwrite(json, updated);
        } catch (const std::exception& error) {
            engine::Debug::LogError(
                std::string("[FirebaseConfig] Remote configuration not applied, keeping the "
                            "current values: ") +
                error.what());
            return false;
        }
        *this = std::move(updated);
        return true;
    }

    void FromJson(const engine::JsonReader& reader) {
        RemoteConfigValue::ReadOver(reader, "event_tracking", event_tracking);
        RemoteConfigValue::ReadOver(reader, "gameplay_config", gameplay_config);
        RemoteConfigValue::ReadBool(reader, "app_review_status", app_review_status);
        reader.Read("song_list_id", song_list_id);
        reader.Read("dancer_list_id", dancer_list_id);
        RemoteConfigValue::ReadOver(reader, "interstitial_ads_config", interstitial_ads_config);
    }
    void ToJson(engine::JsonWriter& writer) const {
        writer.Write("event_tracking", event_tracking);
        writer.Write("gameplay_config", gameplay_config);
        writer.Write("app_review_status", app_review_status);
        writer.Write("song_list_id", song_list_id);
        writer.Write("dancer_list_id", dancer_list_id);
        writer.Write("interstitial_ads_config", interstitial_ads_config);
    }
};

}  // namespace GameSettings
