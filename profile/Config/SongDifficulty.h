#pragma once

#include <cstdint>

namespace LiveContent {

// Difficulty class of a song. Stored in content as its integer value.
enum class SongDifficulty : int32_t { Easy = 0, Medium = 1, Hard = 2 };

// Whether value is one of the enumeration's named values; content may hold others.
constexpr bool IsDefined(SongDifficulty value) {
    switch (value) {
        case SongDifficulty::Easy:
        case SongDifficulty::Medium:
        case SongDifficulty::Hard:
            return true;
    }
    return false;
}

}  // namespace LiveContent
