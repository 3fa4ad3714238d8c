#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "app/Play/TapAction.h"

namespace app {

// Reads a taps file: a JSON array of {"time", "lane", "action", "direction", "pointer"} objects.
class TapScript {
public:
    TapScript() = delete;

    // The largest taps file read.
    static constexpr std::size_t kMaxBytes = 16u << 20;

    // The actions ordered by time (equal times keep the file's order). Throws PlayError naming the file
    // and the offending entry for text that is not such an array, a lane outside 1..laneCount, an unknown
    // action or swipe direction, or a press or release that does not fit the pointer's state; Load also for a
    // path that is not a regular file of at most kMaxBytes.
    static std::vector<TapAction> Load(const std::filesystem::path& path, int32_t laneCount);
    static std::vector<TapAction> Parse(std::string_view text, std::string_view source, int32_t laneCount);

    // The direction code of a swipe word ("up", "downleft", "left-down", ..., any letter case); 8 when the
    // word names no direction.
    static uint8_t DirectionOf(std::string_view word);
};

}  // namespace app
