#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Reflection/Payload.h"

namespace QTX {

class BrisnelEvent;
class BrisnelField;

// The numbers the checks and the JSON writer accept: 32-bit integers, floats and doubles; 64-bit integers
// and other types are not numeric here. Also the shared preconditions of the number and length checks.
class NumericValidationHelper {
public:
    static bool IsNumeric(const engine::Payload& value);
    // A numeric value as a double; 0 for anything else.
    static double ToDouble(const engine::Payload& value);
    // The value as the messages show it (numbers in their default .NET form).
    static std::string ValueText(const engine::Payload& value);

    // Reports a missing or non-numeric value; true when the value can be compared.
    static bool CheckNumber(const BrisnelEvent& event, const BrisnelField& field,
                            const engine::Payload& value);
    // Reports a missing value or one that is no text (with the check's own wording); the text's length in
    // UTF-16 units otherwise.
    static std::optional<int32_t> CheckString(const BrisnelEvent& event, const BrisnelField& field,
                                              const engine::Payload& value, std::string_view notStringText);
};

}  // namespace QTX
