#pragma once

#include <cstdint>

namespace LiveContent {

// The kind of a reward or price item. Stored in content as its integer value.
enum class ResourceType : int32_t {
    None = 0,
    Coin = 1,
    Gem = 2,
    Exp = 3,
    Avatar = 50,
    Frame = 51,
    Dancer = 60,
    RemoveAds = 90,
    PremiumPass = 91
};

// Whether value is one of the enumeration's named values; content may hold others.
constexpr bool IsDefined(ResourceType value) {
    switch (value) {
        case ResourceType::None:
        case ResourceType::Coin:
        case ResourceType::Gem:
        case ResourceType::Exp:
        case ResourceType::Avatar:
        case ResourceType::Frame:
        case ResourceType::Dancer:
        case ResourceType::RemoveAds:
        case ResourceType::PremiumPass:
            return true;
    }
    return false;
}

}  // namespace LiveContent
