#pragma once

#include "game_settings/RemoteConfig/RemoteConfigValue.h"
#include "platform/Serialization/JsonReader.h"
#include "platform/Serialization/JsonWriter.h"

namespace GameSettings {

// The gameplay switches of the remote configuration.
class GameplayConfig {
public:
    // A miss makes the rest of the current stage count as misses, for the player and each bot apart.
    bool hide_after_miss = false;

    void FromJson(const engine::JsonReader& reader) {
        RemoteConfigValue::ReadBool(reader, "hide_after_miss", hide_after_miss);
    }
    void ToJson(engine::JsonWriter& writer) const { writer.Write("hide_after_miss", hide_after_miss); }
};

}  // namespace GameSettings
