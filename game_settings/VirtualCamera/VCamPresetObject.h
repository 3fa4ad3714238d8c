#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game_settings/VirtualCamera/CameraConfig.h"
#include "platform/Assets/Asset.h"
#include "platform/Serialization/JsonReader.h"

namespace GameSettings {

// One authored camera preset: its shots in play order. Its id is its entry id in the camera hub's folder;
// matches play scaled copies of it, never the preset itself.
class VCamPresetObject final : public engine::Asset {
public:
    explicit VCamPresetObject(std::string name = "VCamPresetObject") : engine::Asset(std::move(name)) {}

    std::vector<CameraConfig> List;
    // Each playback of a show-time list takes a fresh random order of the shots.
    bool Shuffled = false;

    void FromJson(const engine::JsonReader& reader) {
        reader.Read("List", List);
        reader.Read("Shuffled", Shuffled);
    }
};

}  // namespace GameSettings
