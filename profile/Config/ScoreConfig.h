#pragma once

#include <cstdint>

#include "profile/Config/BaseModel.h"
#include "profile/Config/HitAccuracy.h"

namespace LiveContent {

// The timing-window share, score and spacebar timing of one hit accuracy.
class ScoreConfig : public BaseModel {
public:
    float TimingWindowRatio = 0;
    LiveContent::HitAccuracy HitAccuracy = LiveContent::HitAccuracy::Perfect;
    int32_t Score = 0;
    float SpacebarTiming = 0;

    void FromJson(const engine::JsonReader& reader) override;
};

}  // namespace LiveContent
