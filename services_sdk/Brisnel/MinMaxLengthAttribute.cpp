/*
 * Reports a text whose UTF-16 length lies outside two inclusive bounds, once the shared helper has
 * dealt with missing and non-text values.
 */
#include "services_sdk/Brisnel/MinMaxLengthAttribute.h"

#include "platform/Util/Format.h"
#include "services_sdk/Brisnel/BrisnelException.h"
#include "services_sdk/Brisnel/BrisnelField.h"
#include "services_sdk/Brisnel/NumericValidationHelper.h"

namespace QTX {

void MinMaxLengthAttribute::Validate(const BrisnelEvent& event, const BrisnelField& field,
                                     const engine::Payload& value) const {
    const auto length = NumericValidationHelper::CheckString(event, field, value, "must be a string.");
    // CheckString has already reported the value, so nothing is added here.
    if (!length) return;
    // With bounds 3 and 5, lengths 3 and 5 pass while 2 and 6 are reported.
    if (*length >= min && *length <= max) return;
    BrisnelException::ThrowErrorOnField(
        event, field,
        engine::Format::String(
            "The length of string field '{0}' must be between {1} and {2} (inclusive). Current length: {3}",
            field.name(), min, max, *length));
}

}  // namespace QTX
