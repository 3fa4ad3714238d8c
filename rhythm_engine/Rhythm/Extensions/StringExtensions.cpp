/*
 * Turns hex text into bytes and colours, reporting bad input through return values instead of
 * exceptions. HexToColor strips the prefix, checks the length and reads each channel through
 * TryParseHexByte, which builds on HexToInt.
 */
#include "rhythm_engine/Rhythm/Extensions/StringExtensions.h"

namespace Rhythm {

int32_t StringExtensions::HexToInt(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

bool StringExtensions::TryParseHexByte(std::string_view text, std::size_t offset, uint8_t& value) {
    // The offset is checked first because the unsigned subtraction would wrap for an offset past
    // the end.
    if (offset >= text.size() || text.size() - offset < 2) return false;
    const int32_t high = HexToInt(text[offset]);
    const int32_t low = HexToInt(text[offset + 1]);
    if (high < 0 || low < 0) return false;
    // "7f" gives 7 * 16 + 15 = 127.
    value = static_cast<uint8_t>(high * 16 + low);
    return true;
}

std::optional<engine::Color> StringExtensions::HexToColor(std::string_view text) {
    if (text.empty()) return std::nullopt;
    if (text.front() == '#') text.remove_prefix(1);
    // Counted without the '#', so the short form "#FFF" is rejected.
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    if (!TryParseHexByte(text, 0, r) || !TryParseHexByte(text, 2, g) || !TryParseHexByte(text, 4, b))
        return std::nullopt;
    // An unreadable alpha leaves a untouched, so the colour stays opaque.
    uint8_t a = 255;
    if (text.size() == 8) TryParseHexByte(text, 6, a);
    return engine::Color(r, g, b, a);
}

}  // namespace Rhythm
