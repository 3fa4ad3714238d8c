#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game_settings/VirtualCamera/CameraConfig.h"
#include "game_settings/VirtualCamera/CameraConfigList.h"
#include "profile/Config/CareerPass.h"
#include "profile/Config/DataEditor.h"
#include "profile/Config/ResourceItem.h"
#include "profile/Config/SongDifficulty.h"
#include "profile/Config/VCamItem.h"
#include "profile/Config/VCamScaledPreset.h"

// Conversions of live camera presets into the match flow's camera settings, career-pass level rewards and
// display names.
class BalancyDataBindingExtensions {
public:
    static GameSettings::CameraConfig ToCameraConfig(const LiveContent::VCamItem& item);
    // Speed divided by the time scale, duration and delay multiplied by it. A time scale that is not a
    // positive finite number would stop or freeze the shots: it counts as 1, with a warning.
    static GameSettings::CameraConfig ToCameraConfig(const LiveContent::VCamItem& item, float timeScale);

    // Items that are missing (null) are left out, with a warning.
    static GameSettings::CameraConfigList ToCameraConfigList(
        const LiveContent::ModelList<LiveContent::VCamItem>& items);
    static GameSettings::CameraConfigList ToCameraConfigList(
        const LiveContent::ModelList<LiveContent::VCamItem>& items, float timeScale);
    // The preset's items scaled by its time scale; an empty list when the preset names no preset.
    static GameSettings::CameraConfigList ToCameraConfigList(const LiveContent::VCamScaledPreset& preset);

    // The level index counts from 0; an index outside the pass's levels has no reward (logged).
    static bool HasFreeReward(const LiveContent::CareerPass& pass, int32_t levelIndex);
    static bool HasPremiumReward(const LiveContent::CareerPass& pass, int32_t levelIndex);
    static std::shared_ptr<const LiveContent::ResourceItem> GetReward(const LiveContent::CareerPass& pass,
                                                                      int32_t levelIndex, bool premium);

    // "Easy", "Normal", "Hard"; any other value as its decimal number.
    static std::string GetDisplayName(LiveContent::SongDifficulty difficulty);

private:
    static std::shared_ptr<const LiveContent::PassLevel> Level(const LiveContent::CareerPass& pass,
                                                               int32_t levelIndex);
};
