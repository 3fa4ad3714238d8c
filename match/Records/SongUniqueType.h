#pragma once

#include <cstdint>
#include <string_view>

namespace Match {

// Whether the song of a match is played for the first time. The value names are analytics values.
enum class SongUniqueType : int32_t { unique = 0, non_unique = 1 };

// The value's name as analytics sends it; empty for a value outside the enumeration.
constexpr std::string_view ToString(SongUniqueType type) {
    switch (type) {
        case SongUniqueType::unique:
            return "unique";
        case SongUniqueType::non_unique:
            return "non_unique";
    }
    return {};
}

}  // namespace Match
