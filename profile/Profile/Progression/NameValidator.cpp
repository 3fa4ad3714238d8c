/*
 * Tests a player name for length first and then for its characters, and turns the result into a
 * text for the player. The length is counted in UTF-16 units, so a name in another script is
 * measured by characters rather than bytes before it is refused.
 */
#include "profile/Profile/Progression/NameValidator.h"

#include <algorithm>

#include <fmt/format.h>

namespace {

// UTF-16 units of UTF-8 text: one per character, two for those beyond the basic plane. A stray byte
// counts as one character.
int64_t Utf16Length(const std::string& text) {
    int64_t units = 0;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte tells how long the sequence should be; plain ASCII and stray continuation
        // bytes keep length 1.
        size_t length = 1;
        if (lead >= 0xF0 && lead <= 0xF4)
            length = 4;
        else if (lead >= 0xE0)
            length = 3;
        else if (lead >= 0xC2)
            length = 2;
        // This bound must be tested before the loop, which reads up to length - 1 bytes ahead.
        bool wellFormed = i + length <= text.size();
        for (size_t k = 1; wellFormed && k < length; ++k)
            wellFormed = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        if (!wellFormed) length = 1;
        // A four-byte emoji counts 2, a two-byte "é" counts 1.
        units += length == 4 ? 2 : 1;
        i += length;
    }
    return units;
}

// Explicit ranges keep the test independent of the locale. The bytes of a non-ASCII character
// match none of them.
bool IsAllowed(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

}  // namespace

NameValidator::ValidationResult NameValidator::Validate(const std::string& name) {
    const int64_t length = Utf16Length(name);
    // "ab!" is reported as too short, not as having a wrong character.
    if (length < MinLength) return ValidationResult::TooShort;
    if (length > MaxLength) return ValidationResult::TooLong;
    if (!std::all_of(name.begin(), name.end(), IsAllowed)) return ValidationResult::InvalidCharacters;
    return ValidationResult::Valid;
}

std::string NameValidator::GetErrorMessage(ValidationResult result) {
    switch (result) {
        case ValidationResult::TooShort:
            return fmt::format("Name must be at least {} characters", MinLength);
        case ValidationResult::TooLong:
            return fmt::format("Name must be at most {} characters", MaxLength);
        case ValidationResult::InvalidCharacters:
            return "Name can only contain letters, numbers, _ and -";
        case ValidationResult::Valid:
            break;
    }
    return std::string();
}
