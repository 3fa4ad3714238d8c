/*
 * Reports a text whose UTF-16 length differs from one exact value, once the shared helper has
 * dealt with missing and non-text values.
 */
#include "services_sdk/Brisnel/FixedLengthAttribute.h"

#include "platform/Util/Format.h"
#include "services_sdk/Brisnel/BrisnelException.h"
#include "services_sdk/Brisnel/BrisnelField.h"
#include "services_sdk/Brisnel/NumericValidationHelper.h"

namespace QTX {

void FixedLengthAttribute::Validate(const BrisnelEvent& event, const BrisnelField& field,
                                    const engine::Payload& value) const {
    const auto length = NumericValidationHelper::CheckString(event, field, value, "must be string.");
    // CheckString has already reported the value here.
    if (!length) return;
    // The local length hides the member, hence this->. With 5 required, 4 and 6 both fail.
    if (*length == this->length) return;
    BrisnelException::ThrowErrorOnField(
        event, field,
        engine::Format::String("The length of string field '{0}' must be equal to {1}. Current length: {2}",
                               field.name(), this->length, *length));
}

}  // namespace QTX
