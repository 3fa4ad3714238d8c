/*
 * Reports a field whose payload is empty; unlike the number and length checks, it does not look at
 * the value's type.
 */
#include "services_sdk/Brisnel/NotNullAttribute.h"

#include "services_sdk/Brisnel/BrisnelException.h"
#include "services_sdk/Brisnel/BrisnelField.h"

namespace QTX {

void NotNullAttribute::Validate(const BrisnelEvent& event, const BrisnelField& field,
                                const engine::Payload& value) const {
    if (value.empty())
        BrisnelException::ThrowErrorOnField(event, field, "Field '" + field.name() + "' must not be null");
}

}  // namespace QTX
