#pragma once

#include "platform/Serialization/JsonReader.h"

namespace QTX {

// Capping times of full-screen ads, in seconds of real time.
struct AdCapping {
    float sinceAppOpen = 0;
    float sinceLastInterstitial = 15;
    float sinceLastVideoReward = 10;

    void FromJson(const engine::JsonReader& reader);
    bool operator==(const AdCapping&) const = default;
};

}  // namespace QTX
