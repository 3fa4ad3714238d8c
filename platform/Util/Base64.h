#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Standard Base64 (RFC 4648 alphabet, "=" padding) over bytes held in strings.
class Base64 {
public:
    static std::string Encode(std::string_view bytes);
    // Strict: the length is a multiple of four, padding only at the end, nothing outside the alphabet.
    // Throws FormatException for anything else.
    static std::string Decode(std::string_view text);
    static std::optional<std::string> TryDecode(std::string_view text);
};

}  // namespace engine
