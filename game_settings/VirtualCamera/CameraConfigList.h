#pragma once

#include <vector>

#include "game_settings/VirtualCamera/CameraConfig.h"
#include "platform/Serialization/JsonReader.h"
#include "platform/Serialization/JsonWriter.h"

namespace GameSettings {

// One camera preset as a match plays it: its shots in play order.
class CameraConfigList {
public:
    std::vector<CameraConfig> CameraConfigs;
    // Each playback of a show-time list takes a fresh random order of the shots.
    bool Shuffled = false;

    bool operator==(const CameraConfigList&) const = default;

    void FromJson(const engine::JsonReader& reader) {
        reader.Read("CameraConfigs", CameraConfigs);
        reader.Read("Shuffled", Shuffled);
    }
    void ToJson(engine::JsonWriter& writer) const {
        writer.Write("CameraConfigs", CameraConfigs);
        writer.Write("Shuffled", Shuffled);
    }
};

}  // namespace GameSettings
