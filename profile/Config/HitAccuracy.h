#pragma once

#include <cstdint>

namespace LiveContent {

// Grade of one hit, best first. Stored in content as its integer value.
enum class HitAccuracy : int32_t { Perfect = 0, Great = 1, Cool = 2, Miss = 3 };

// Whether value is one of the enumeration's named values; content may hold others.
constexpr bool IsDefined(HitAccuracy value) {
    switch (value) {
        case HitAccuracy::Perfect:
        case HitAccuracy::Great:
        case HitAccuracy::Cool:
        case HitAccuracy::Miss:
            return true;
    }
    return false;
}

}  // namespace LiveContent
