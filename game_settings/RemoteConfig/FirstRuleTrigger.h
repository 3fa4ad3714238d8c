#pragma once

#include <cstdint>

#include "game_settings/RemoteConfig/RemoteConfigValue.h"
#include "platform/Serialization/JsonReader.h"
#include "platform/Serialization/JsonWriter.h"

namespace GameSettings {

// When interstitials may start at all.
class FirstRuleTrigger {
public:
    // Entries of the profile's played-song list needed before any interstitial.
    int32_t song_start_unique = 3;

    void FromJson(const engine::JsonReader& reader) {
        RemoteConfigValue::ReadInt(reader, "song_start_unique", song_start_unique);
    }
    void ToJson(engine::JsonWriter& writer) const { writer.Write("song_start_unique", song_start_unique); }
};

}  // namespace GameSettings
