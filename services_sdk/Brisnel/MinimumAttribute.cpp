/*
 * Reports a number below its lower bound, comparing as double whichever numeric type the field
 * holds.
 */
#include "services_sdk/Brisnel/MinimumAttribute.h"

#include "platform/Util/Format.h"
#include "services_sdk/Brisnel/BrisnelException.h"
#include "services_sdk/Brisnel/BrisnelField.h"
#include "services_sdk/Brisnel/NumericValidationHelper.h"

namespace QTX {

void MinimumAttribute::Validate(const BrisnelEvent& event, const BrisnelField& field,
                                const engine::Payload& value) const {
    if (!NumericValidationHelper::CheckNumber(event, field, value)) return;
    const double x = NumericValidationHelper::ToDouble(value);
    // With min 1, the value 1 passes only when inclusive; NaN fails both comparisons and is
    // reported.
    if (inclusive ? x >= min : x > min) return;
    const char* text = inclusive ? "Field '{0}' must be greater than or equal to {1}. Current value: {2}"
                                 : "Field '{0}' must be greater than {1}. Current value: {2}";
    BrisnelException::ThrowErrorOnField(
        event, field,
        engine::Format::String(text, field.name(), min, NumericValidationHelper::ValueText(value)));
}

}  // namespace QTX
