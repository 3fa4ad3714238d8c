#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Reflection/Payload.h"

namespace engine {

// One typed parameter of an event for the outside analytics SDK: a text, a 64-bit integer or a
// double-precision value under a name. Reassigning a parameter reuses its texts' storage, so a parameter
// kept for reuse converts events without allocating once its texts have grown to size.
struct AnalyticsParameter {
    enum class Kind { Text, Long, Double };

    std::string name;
    Kind kind = Kind::Text;
    std::string text;
    int64_t longValue = 0;
    double doubleValue = 0;

    void SetText(std::string_view key, std::string_view value);
    void SetLong(std::string_view key, int64_t value);
    void SetDouble(std::string_view key, double value);

    // From a loosely typed value: an enumeration value as its name, 32- and 64-bit integers as a 64-bit
    // integer, floats and doubles as a double, a bool as "true" or "false", a text as itself. Anything else
    // is taken as its text form and the result is false.
    bool Assign(std::string_view key, const Payload& value);

    // The value as the record of a stand-in writes it: JSON of the kind (a quoted text, an integer, a number
    // with a decimal point).
    std::string ValueJson() const;

    bool operator==(const AnalyticsParameter&) const = default;
};

}  // namespace engine
