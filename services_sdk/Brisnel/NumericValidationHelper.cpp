#include "services_sdk/Brisnel/NumericValidationHelper.h"

#include "platform/Text/Utf16.h"
#include "platform/Util/Format.h"
#include "services_sdk/Brisnel/BrisnelException.h"
#include "services_sdk/Brisnel/BrisnelField.h"

namespace QTX {

bool NumericValidationHelper::IsNumeric(const engine::Payload& value) {
    return value.Is<int32_t>() || value.Is<float>() || value.Is<double>();
}

// Widening int32_t or float to double is exact, so no value shifts across a bound.
double NumericValidationHelper::ToDouble(const engine::Payload& value) {
    if (value.Is<int32_t>()) return value.Get<int32_t>();
    if (value.Is<float>()) return value.Get<float>();
    if (value.Is<double>()) return value.Get<double>();
    return 0;
}

std::string NumericValidationHelper::ValueText(const engine::Payload& value) {
    // A float is passed on as a float, because widened to double 0.1 becomes about 0.1000000015.
    if (value.Is<float>()) return engine::Format::ToString(value.Get<float>());
    if (value.Is<double>()) return engine::Format::ToString(value.Get<double>());
    return value.ToString();
}

bool NumericValidationHelper::CheckNumber(const BrisnelEvent& event, const BrisnelField& field,
                                          const engine::Payload& value) {
    // Tested before the type, so that a missing value is reported as null and not as a wrong type.
    if (value.empty()) {
        BrisnelException::ThrowErrorOnField(event, field, "Field '" + field.name() + "' must not be null.");
        return false;
    }
    if (!IsNumeric(value)) {
        BrisnelException::ThrowErrorOnField(event, field,
                                            "Type of '" + field.name() + "' must be int, float, or double.");
        return false;
    }
    return true;
}

std::optional<int32_t> NumericValidationHelper::CheckString(const BrisnelEvent& event,
                                                            const BrisnelField& field,
                                                            const engine::Payload& value,
                                                            std::string_view notStringText) {
    if (value.empty()) {
        BrisnelException::ThrowErrorOnField(event, field, "Field " + field.name() + " must not be null.");
        return std::nullopt;
    }
    // Nothing is converted to text here: a number is reported, even though ToString could render
    // it.
    if (!value.Is<std::string>()) {
        BrisnelException::ThrowErrorOnField(event, field,
                                            "Field " + field.name() + " " + std::string(notStringText));
        return std::nullopt;
    }
    // An empty text gives 0, which is a real length for the caller to compare, unlike nullopt.
    return static_cast<int32_t>(engine::Utf16::Length(value.Get<std::string>()));
}

}  // namespace QTX
