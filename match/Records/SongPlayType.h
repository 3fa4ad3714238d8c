#pragma once

#include <cstdint>
#include <string_view>

namespace Match {

// How the song of a match was chosen. The value names are analytics values, hence their spelling.
enum class SongPlayType : int32_t { specific = 0, random_diff = 1, random_all = 2 };

// The value's name as analytics sends it; empty for a value outside the enumeration.
constexpr std::string_view ToString(SongPlayType type) {
    switch (type) {
        case SongPlayType::specific:
            return "specific";
        case SongPlayType::random_diff:
            return "random_diff";
        case SongPlayType::random_all:
            return "random_all";
    }
    return {};
}

}  // namespace Match
