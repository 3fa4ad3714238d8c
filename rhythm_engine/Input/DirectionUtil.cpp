/*
 * Turns a swipe movement into one of eight direction codes or none, and translates direction names
 * into the words charts use. The codes double as indices into the name and chart word tables.
 * IsDirectionMatch converts the actual name first and then compares the result with the chart's
 * word.
 */
#include "rhythm_engine/Input/DirectionUtil.h"

#include <algorithm>
#include <cmath>

namespace Rhythm {

namespace {

// tan(67.5°): past this ratio a movement lies in an axis sector.
constexpr float kAxisRatio = 2.414f;

// Same order as the direction codes and DirectionNames; reordering one table alone would pair
// names with the wrong words.
constexpr std::array<std::string_view, 9> kChartWords{
    "right", "up", "left", "down", "right-up", "left-up", "left-down", "right-down", "none"};

char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

uint8_t DirectionUtil::GetDirection(const engine::Vector3& movement) {
    if (glm::dot(movement, movement) < 0.001f) return None;
    const float ax = std::fabs(movement.x);
    const float ay = std::fabs(movement.y);
    // (3, 1) has 3 > 2.414 and is Right; (2, 1) passes neither ratio and ends up as UpRight.
    if (ax > ay * kAxisRatio) return movement.x > 0.0f ? Right : Left;
    if (ay > ax * kAxisRatio) return movement.y > 0.0f ? Up : Down;
    if (movement.y > 0.0f) return movement.x > 0.0f ? UpRight : UpLeft;
    return movement.x > 0.0f ? DownRight : DownLeft;
}

std::string_view DirectionUtil::GetDirectionName(uint8_t direction) {
    return direction < DirectionNames.size() ? DirectionNames[direction] : DirectionNames[None];
}

bool DirectionUtil::IsValidSwipeDistance(const engine::Vector3& movement, float threshold) {
    // Compares squares, so no root is needed; (3, 4) just reaches a threshold of 5, 25 against 25.
    return movement.x * movement.x + movement.y * movement.y >= threshold * threshold;
}

std::string DirectionUtil::ConvertToGameFormat(std::string_view name) {
    // "UpRight" is found at 4 and gives "right-up"; "Right-Up" is not found and is only lowered,
    // to the same word.
    const auto found = std::find(DirectionNames.begin(), DirectionNames.end(), name);
    if (found != DirectionNames.end())
        return std::string(kChartWords[static_cast<std::size_t>(found - DirectionNames.begin())]);
    std::string lowered(name);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), AsciiLower);
    return lowered;
}

bool DirectionUtil::IsDirectionMatch(std::optional<std::string_view> expected,
                                     std::optional<std::string_view> actual) {
    if (!expected || !actual) return false;
    // Only the actual side is converted, so expected must already be a chart word: "UpRight"
    // against "UpRight" does not match.
    const std::string converted = ConvertToGameFormat(*actual);
    return std::equal(expected->begin(), expected->end(), converted.begin(), converted.end(),
                      [](char a, char b) { return AsciiLower(a) == AsciiLower(b); });
}

}  // namespace Rhythm
