/*
 * Reports a number above its upper bound, comparing as double whichever numeric type the field
 * holds.
 */
#include "services_sdk/Brisnel/MaximumAttribute.h"

#include "platform/Util/Format.h"
#include "services_sdk/Brisnel/BrisnelException.h"
#include "services_sdk/Brisnel/BrisnelField.h"
#include "services_sdk/Brisnel/NumericValidationHelper.h"

namespace QTX {

void MaximumAttribute::Validate(const BrisnelEvent& event, const BrisnelField& field,
                                const engine::Payload& value) const {
    if (!NumericValidationHelper::CheckNumber(event, field, value)) return;
    const double x = NumericValidationHelper::ToDouble(value);
    // With max 10, the value 10 passes only when inclusive; NaN fails both comparisons and is
    // reported.
    if (inclusive ? x <= max : x < max) return;
    const char* text = inclusive ? "Field '{0}' must be less than or equal to {1}. Current value: {2}"
                                 : "Field '{0}' must be less than {1}. Current value: {2}";
    BrisnelException::ThrowErrorOnField(
        event, field,
        engine::Format::String(text, field.name(), max, NumericValidationHelper::ValueText(value)));
}

}  // namespace QTX
