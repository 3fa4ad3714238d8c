/*
 * Names the judging states of a tile and turns them into text for logs. The returned views point
 * at string literals, so they stay valid.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace Rhythm {

enum class TileStatus : int32_t { None = 0, Touching = 1, Swipe = 2, End = 3, Missed = 4 };

constexpr std::string_view ToString(TileStatus status) {
    switch (status) {
        case TileStatus::None:
            return "None";
        case TileStatus::Touching:
            return "Touching";
        case TileStatus::Swipe:
            return "Swipe";
        case TileStatus::End:
            return "End";
        case TileStatus::Missed:
            return "Missed";
    }
    // Reached only by a value cast from outside the enumerators.
    return "Unknown";
}

}  // namespace Rhythm
