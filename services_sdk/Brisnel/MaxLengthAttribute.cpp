/*
 * Reports a text whose UTF-16 length exceeds the bound, once the shared helper has dealt with
 * missing and non-text values.
 */
#include "services_sdk/Brisnel/MaxLengthAttribute.h"

#include "platform/Util/Format.h"
#include "services_sdk/Brisnel/BrisnelException.h"
#include "services_sdk/Brisnel/BrisnelField.h"
#include "services_sdk/Brisnel/NumericValidationHelper.h"

namespace QTX {

void MaxLengthAttribute::Validate(const BrisnelEvent& event, const BrisnelField& field,
                                  const engine::Payload& value) const {
    const auto length = NumericValidationHelper::CheckString(event, field, value, "must be a string.");
    // CheckString has already reported the value, so nothing is added here.
    if (!length) return;
    // With max 10, a length of 10 passes and 11 is reported.
    if (*length <= max) return;
    BrisnelException::ThrowErrorOnField(
        event, field,
        engine::Format::String(
            "The length of string field '{0}' must be less than or equal to {1}. Current length: {2}",
            field.name(), max, *length));
}

}  // namespace QTX
