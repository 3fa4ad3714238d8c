#pragma once

#include <string_view>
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

    // New copies of shots, in order, stretched by timeScale (CameraConfig::UsableTimeScale, warned about by
    // owner); the shots themselves are not changed.
    static CameraConfigList ScaledCopy(const std::vector<CameraConfig>& shots, float timeScale, bool shuffled,
                                       std::string_view owner) {
        const float scale = CameraConfig::UsableTimeScale(timeScale, owner);
        CameraConfigList list;
        list.Shuffled = shuffled;
        list.CameraConfigs.reserve(shots.size());
        for (const CameraConfig& shot : shots)
            list.CameraConfigs.push_back(shot.ScaledBy(scale));
        return list;
    }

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
