/*
 * Converts loosely typed values into one of three stored kinds and prints the stored one as JSON.
 * Assign chooses the kind and stores through the setters; ValueJson then reads only the field
 * which that kind names. The other value fields keep whatever an earlier use left in them.
 */
#include "platform/Services/AnalyticsParameter.h"

#include "platform/Serialization/JsonTypes.h"

namespace engine {

void AnalyticsParameter::SetText(std::string_view key, std::string_view value) {
    name.assign(key);
    kind = Kind::Text;
    text.assign(value);
}

void AnalyticsParameter::SetLong(std::string_view key, int64_t value) {
    name.assign(key);
    kind = Kind::Long;
    longValue = value;
}

void AnalyticsParameter::SetDouble(std::string_view key, double value) {
    name.assign(key);
    kind = Kind::Double;
    doubleValue = value;
}

bool AnalyticsParameter::Assign(std::string_view key, const Payload& value) {
    // Tested before the number types, so an enumeration value ends as its name.
    if (value.isEnum()) {
        SetText(key, value.EnumName());
    } else if (const auto* number = value.TryGetValue<int32_t>()) {
        SetLong(key, *number);
    } else if (const auto* wide = value.TryGetValue<int64_t>()) {
        SetLong(key, *wide);
    } else if (const auto* single = value.TryGetValue<float>()) {
        // Widening keeps the float's exact value, so 0.1f is later printed as 0.10000000149011612.
        SetDouble(key, *single);
    } else if (const auto* precise = value.TryGetValue<double>()) {
        SetDouble(key, *precise);
    } else if (const auto* flag = value.TryGetValue<bool>()) {
        SetText(key, *flag ? "true" : "false");
    } else if (const auto* words = value.TryGetValue<std::string>()) {
        SetText(key, *words);
    } else {
        // The text form is stored even though the result is false, so the parameter still holds
        // this value and not an earlier one.
        SetText(key, value.ToString());
        return false;
    }
    return true;
}

std::string AnalyticsParameter::ValueJson() const {
    switch (kind) {
        case Kind::Long:
            return Json(longValue).dump();
        case Kind::Double:
            // Always with a decimal point, so a whole double reads apart from an integer.
            return Json(doubleValue).dump();
        case Kind::Text:
            break;
    }
    // Invalid UTF-8 is replaced here; the default handler would throw.
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine
