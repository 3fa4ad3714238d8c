#pragma once

#include <cstdint>

namespace LiveContent {

// When a dance animation plays. Stored in content as its integer value.
enum class DanceAnimationStage : int32_t { Idle = 0, Normal = 1, ShowTime = 2, Win = 3, Lose = 4 };

// Whether value is one of the enumeration's named values; content may hold others.
constexpr bool IsDefined(DanceAnimationStage value) {
    switch (value) {
        case DanceAnimationStage::Idle:
        case DanceAnimationStage::Normal:
        case DanceAnimationStage::ShowTime:
        case DanceAnimationStage::Win:
        case DanceAnimationStage::Lose:
            return true;
    }
    return false;
}

}  // namespace LiveContent
