#pragma once

#include <cstdint>

namespace LiveContent {

// Rarity class of a dancer. Stored in content as its integer value.
enum class Rarity : int32_t { None = 0, Common = 1, Rare = 2, Epic = 3, Legendary = 4 };

// Whether value is one of the enumeration's named values; content may hold others.
constexpr bool IsDefined(Rarity value) {
    switch (value) {
        case Rarity::None:
        case Rarity::Common:
        case Rarity::Rare:
        case Rarity::Epic:
        case Rarity::Legendary:
            return true;
    }
    return false;
}

}  // namespace LiveContent
