#pragma once

#include "game_settings/RemoteConfig/RemoteConfigValue.h"
#include "platform/Serialization/JsonReader.h"
#include "platform/Serialization/JsonWriter.h"

namespace GameSettings {

// The analytics switches of the remote configuration.
class EventTrackingConfig {
public:
    // One "song_note_hit" event per judged or missed note.
    bool log_song_note_hit = false;

    void FromJson(const engine::JsonReader& reader) {
        RemoteConfigValue::ReadBool(reader, "log_song_note_hit", log_song_note_hit);
    }
    void ToJson(engine::JsonWriter& writer) const { writer.Write("log_song_note_hit", log_song_note_hit); }
};

}  // namespace GameSettings
