/*
 * Reports a text whose UTF-16 length falls short of the bound, once the shared helper has dealt
 * with missing and non-text values.
 */
#include "services_sdk/Brisnel/MinLengthAttribute.h"

#include "platform/Util/Format.h"
#include "services_sdk/Brisnel/BrisnelException.h"
#include "services_sdk/Brisnel/BrisnelField.h"
#include "services_sdk/Brisnel/NumericValidationHelper.h"

namespace QTX {

void MinLengthAttribute::Validate(const BrisnelEvent& event, const BrisnelField& field,
                                  const engine::Payload& value) const {
    const auto length = NumericValidationHelper::CheckString(event, field, value, "must be a string.");
    // CheckString has already reported the value, so nothing is added here.
    if (!length) return;
    // With min 3, a length of 3 passes and 2 is reported.
    if (*length >= min) return;
    BrisnelException::ThrowErrorOnField(
        event, field,
        engine::Format::String(
            "The length of string field '{0}' must be greater than or equal to {1}. Current length: {2}",
            field.name(), min, *length));
}

}  // namespace QTX
