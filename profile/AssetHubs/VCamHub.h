#pragma once

#include <memory>
#include <string>

#include "game_settings/VirtualCamera/VCamPresetObject.h"
#include "profile/AssetHubs/HubBase.h"
#include "view_framework/Folder/AssetFolder.h"

// The authored camera presets, by the ids live-content songs name them with.
class VCamHub final : public HubBase {
public:
    // The presets (a setting of the asset).
    Keltonar::Vantrel::AssetFolder& vCamPresetFolder() { return _vCamPresetFolder; }

    // None when the folder has no preset of that id.
    std::shared_ptr<GameSettings::VCamPresetObject> GetVCamPreset(const std::string& id) {
        return _vCamPresetFolder.Find<GameSettings::VCamPresetObject>(id);
    }

private:
    Keltonar::Vantrel::AssetFolder _vCamPresetFolder;
};
