#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/Math/Vector.h"

namespace Rhythm {

// Hex digits and colours of chart metas.
class StringExtensions {
public:
    StringExtensions() = delete;

    // The digit's value for '0'-'9', 'A'-'F' and 'a'-'f'; -1 otherwise.
    static int32_t HexToInt(char c);
    // Reads the two hex digits at offset; false (and value left as it is) unless both are there and valid.
    static bool TryParseHexByte(std::string_view text, std::size_t offset, uint8_t& value);
    // "#RRGGBB" or "#RRGGBBAA", the '#' optional. The channels are the byte values 0..255 as floats; alpha is
    // 255 when absent or unreadable.
    static std::optional<engine::Color> HexToColor(std::string_view text);
};

}  // namespace Rhythm
