#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Math/Vector.h"

namespace Rhythm {

// The eight swipe directions and "none", their names and the words charts use for them.
class DirectionUtil {
public:
    static constexpr uint8_t Right = 0;
    static constexpr uint8_t Up = 1;
    static constexpr uint8_t Left = 2;
    static constexpr uint8_t Down = 3;
    static constexpr uint8_t UpRight = 4;
    static constexpr uint8_t UpLeft = 5;
    static constexpr uint8_t DownLeft = 6;
    static constexpr uint8_t DownRight = 7;
    static constexpr uint8_t None = 8;

    // Indexed by direction code.
    static constexpr std::array<std::string_view, 9> DirectionNames{
        "Right", "Up", "Left", "Down", "UpRight", "UpLeft", "DownLeft", "DownRight", "None"};

    // Eight 45-degree sectors, the axis sectors centred on the axes; None for a movement shorter than
    // about 0.03.
    static uint8_t GetDirection(const engine::Vector3& movement);
    static std::string_view GetDirectionName(uint8_t direction);
    // Whether the movement's length in the XY plane reaches the threshold.
    static bool IsValidSwipeDistance(const engine::Vector3& movement, float threshold);
    // The chart word of a direction name (exact, case-sensitive); any other text lower-cased.
    static std::string ConvertToGameFormat(std::string_view name);
    // Whether the expected chart word names the actual direction, ignoring ASCII letter case; false when
    // either is absent.
    static bool IsDirectionMatch(std::optional<std::string_view> expected,
                                 std::optional<std::string_view> actual);
};

}  // namespace Rhythm
