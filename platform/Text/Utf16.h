#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// UTF-16 views of UTF-8 text: lengths and cuts counted in UTF-16 code units, as the services' limits are.
// Bytes that are not valid UTF-8 each count as one replacement character (U+FFFD).
class Utf16 {
public:
    static constexpr char32_t kReplacementCharacter = 0xFFFD;

    static constexpr bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
    static constexpr bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }
    static constexpr bool IsSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; }
    // Characters outside the basic plane take a surrogate pair.
    static constexpr int UnitsOf(char32_t codePoint) { return codePoint > 0xFFFF ? 2 : 1; }

    // The number of UTF-16 code units of the text.
    static size_t Length(std::string_view utf8);
    static std::u16string FromUtf8(std::string_view utf8);
    // A lone surrogate cannot be written in UTF-8 and becomes U+FFFD.
    static std::string ToUtf8(std::u16string_view utf16);

    // The longest leading part of the text that is at most maxUnits code units long. A surrogate pair is
    // never split: when the cut would fall inside one, the pair is left out.
    static std::string Prefix(std::string_view utf8, size_t maxUnits);
    // The longest trailing part of at most maxUnits code units, likewise never splitting a pair.
    static std::string Suffix(std::string_view utf8, size_t maxUnits);
    // Replaces each character that UTF-16 writes as a surrogate pair with replacement (once per pair).
    static std::string ReplaceSurrogatePairs(std::string_view utf8, std::string_view replacement);

    // Decodes one character at offset and advances it; an invalid sequence yields U+FFFD and skips one byte.
    static char32_t DecodeNext(std::string_view utf8, size_t& offset);
    static void AppendUtf8(std::string& out, char32_t codePoint);
};

}  // namespace engine
