/*
 * Loads one streak step; despite the plural names, each key fills a single integer.
 */
#include "profile/Config/StreakConfig.h"

namespace LiveContent {

void StreakConfig::FromJson(const engine::JsonReader& reader) {
    BaseModel::FromJson(reader);
    reader.Read("streakMultipliers", StreakMultipliers);
    reader.Read("streakThresholds", StreakThresholds);
}

}  // namespace LiveContent
