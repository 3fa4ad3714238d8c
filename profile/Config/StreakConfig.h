#pragma once

#include <cstdint>

#include "profile/Config/BaseModel.h"

namespace LiveContent {

// A streak length threshold and its score multiplier.
class StreakConfig : public BaseModel {
public:
    int32_t StreakMultipliers = 0;
    int32_t StreakThresholds = 0;

    void FromJson(const engine::JsonReader& reader) override;
};

}  // namespace LiveContent
