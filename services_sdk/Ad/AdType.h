/*
 * Defines three ad formats and their names as text; a value outside them gives "Unknown". AdsData
 * picks its counters by this type.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace QTX {

enum class AdType : int32_t { Interstitial = 0, VideoReward = 1, Banner = 2 };

constexpr std::string_view ToString(AdType type) {
    switch (type) {
        case AdType::Interstitial:
            return "Interstitial";
        case AdType::VideoReward:
            return "VideoReward";
        case AdType::Banner:
            return "Banner";
    }
    return "Unknown";
}

}  // namespace QTX
