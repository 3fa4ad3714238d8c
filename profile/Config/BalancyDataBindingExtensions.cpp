/*
 * Turns live camera records into the match flow's camera settings, and answers questions about
 * career-pass rewards and difficulty names. The list conversions all run through ConvertItems and
 * differ only in the single-item conversion they hand it. The reward queries go through GetReward,
 * which relies on Level for the range check. Nothing is kept between calls.
 */
#include "profile/Config/BalancyDataBindingExtensions.h"

#include "platform/Log/Debug.h"
#include "profile/Config/PassLevel.h"
#include "profile/Config/VCamPreset.h"

using namespace LiveContent;

namespace {

// Passes this class's name along with the value to the check that all scaled conversions here
// share.
float UsableTimeScale(float timeScale) {
    return GameSettings::CameraConfig::UsableTimeScale(timeScale, "BalancyDataBinding");
}

// Keeps the order of the items and calls convert only on those present, so convert may take a
// plain reference. With items A, null, C the result holds A and C, and positions after a gap no
// longer match those of the source list.
template <typename Convert>
GameSettings::CameraConfigList ConvertItems(const ModelList<VCamItem>& items, Convert convert) {
    GameSettings::CameraConfigList list;
    list.CameraConfigs.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!items[i]) {
            engine::Debug::LogWarningFormat("[BalancyDataBinding] Camera item {} is missing; it is left out",
                                            i);
            continue;
        }
        list.CameraConfigs.push_back(convert(*items[i]));
    }
    return list;
}

}  // namespace

GameSettings::CameraConfig BalancyDataBindingExtensions::ToCameraConfig(const VCamItem& item) {
    GameSettings::CameraConfig config;
    config.VCamId = item.Id;
    config.VCamSpeedFactor = item.SpeedFactor;
    config.Duration = item.Duration;
    config.Delay = item.Delay;
    return config;
}

GameSettings::CameraConfig BalancyDataBindingExtensions::ToCameraConfig(const VCamItem& item,
                                                                        float timeScale) {
    // The plain copy is made first and then scaled. At a time scale of 2, a 3-second duration
    // becomes 6 and a speed factor of 1 becomes 0.5.
    return ToCameraConfig(item).ScaledBy(UsableTimeScale(timeScale));
}

GameSettings::CameraConfigList BalancyDataBindingExtensions::ToCameraConfigList(
    const ModelList<VCamItem>& items) {
    return ConvertItems(items, [](const VCamItem& item) { return ToCameraConfig(item); });
}

GameSettings::CameraConfigList BalancyDataBindingExtensions::ToCameraConfigList(
    const ModelList<VCamItem>& items, float timeScale) {
    // The scale is checked once before the loop: a bad one is replaced here and warned about once,
    // and the per-item check then sees a usable value.
    const float scale = UsableTimeScale(timeScale);
    return ConvertItems(items, [scale](const VCamItem& item) { return ToCameraConfig(item, scale); });
}

GameSettings::CameraConfigList BalancyDataBindingExtensions::ToCameraConfigList(
    const VCamScaledPreset& preset) {
    // Resolved once and held, so the null check and the read of the items concern the same record.
    const std::shared_ptr<const VCamPreset> target = preset.Preset();
    if (!target) {
        engine::Debug::LogWarningFormat("[BalancyDataBinding] Scaled camera preset '{}' names no preset",
                                        preset.ServiceId);
        return {};
    }
    return ToCameraConfigList(target->Items(), preset.TimeScale);
}

std::shared_ptr<const PassLevel> BalancyDataBindingExtensions::Level(const CareerPass& pass,
                                                                     int32_t levelIndex) {
    // Levels() returns a new vector, so the range check and the read below must share this one
    // copy. With 30 levels, indexes 0 to 29 pass, while 30 and -1 log and give null.
    const ModelList<PassLevel> levels = pass.Levels();
    if (levelIndex < 0 || static_cast<std::size_t>(levelIndex) >= levels.size()) {
        engine::Debug::LogWarningFormat("[BalancyDataBinding] Career pass '{}' has no level {} (it has {})",
                                        pass.Id, levelIndex, levels.size());
        return nullptr;
    }
    return levels[static_cast<std::size_t>(levelIndex)];
}

bool BalancyDataBindingExtensions::HasFreeReward(const CareerPass& pass, int32_t levelIndex) {
    // Goes through the full lookup, so even this yes-or-no question logs a warning when the index
    // is out of range.
    return GetReward(pass, levelIndex, false) != nullptr;
}

bool BalancyDataBindingExtensions::HasPremiumReward(const CareerPass& pass, int32_t levelIndex) {
    return GetReward(pass, levelIndex, true) != nullptr;
}

std::shared_ptr<const ResourceItem> BalancyDataBindingExtensions::GetReward(const CareerPass& pass,
                                                                            int32_t levelIndex,
                                                                            bool premium) {
    const std::shared_ptr<const PassLevel> level = Level(pass, levelIndex);
    if (!level) return nullptr;
    return premium ? level->PremiumReward() : level->FreeReward();
}

std::string BalancyDataBindingExtensions::GetDisplayName(SongDifficulty difficulty) {
    switch (difficulty) {
        case SongDifficulty::Easy:
            return "Easy";
        case SongDifficulty::Medium:
            // The shown name differs from the enumerator here: Medium reads "Normal".
            return "Normal";
        case SongDifficulty::Hard:
            return "Hard";
    }
    return std::to_string(static_cast<int32_t>(difficulty));
}
