#pragma once

#include <cstdint>
#include <string>

// The rule for player names: 6 to 12 characters, each an ASCII letter, a digit, "_" or "-".
class NameValidator final {
public:
    enum class ValidationResult : int32_t { Valid = 0, TooShort = 1, TooLong = 2, InvalidCharacters = 3 };

    static constexpr int32_t MinLength = 6;
    static constexpr int32_t MaxLength = 12;
    static constexpr const char* AllowedCharsPattern = "^[a-zA-Z0-9_-]+$";

    // Length counts UTF-16 units, as the name is shown; the first failing rule wins.
    static ValidationResult Validate(const std::string& name);
    // The empty string for Valid.
    static std::string GetErrorMessage(ValidationResult result);
};
