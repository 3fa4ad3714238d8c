#pragma once

#include <string_view>

namespace engine {

// Character classes of the Unicode Character Database (version 14) that text rules of the services need,
// on code points of UTF-8 text.
class Unicode {
public:
    // General category Nd: 0 to 9 and the decimal digits of the other scripts.
    static bool IsDecimalDigit(char32_t codePoint);
    // General category L (Lu, Ll, Lt, Lm, Lo): the letters of every script.
    static bool IsLetter(char32_t codePoint);
    // A to Z and a to z only.
    static constexpr bool IsAsciiLetter(char32_t codePoint) {
        return (codePoint >= U'A' && codePoint <= U'Z') || (codePoint >= U'a' && codePoint <= U'z');
    }
    // Space, line and paragraph separators (Zs, Zl, Zp) and the controls U+0009 to U+000D and U+0085.
    static bool IsWhiteSpace(char32_t codePoint);
    // The text without leading and trailing white space; invalid bytes are not white space.
    static std::string_view Trim(std::string_view utf8);
    // Empty or white space only.
    static bool IsEmptyOrWhiteSpace(std::string_view utf8);
};

}  // namespace engine
