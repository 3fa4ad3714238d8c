/*
 * Finds a validation method by name on the event's class when the check runs, and puts the field's
 * name into the error.
 */
#include "services_sdk/Brisnel/DynamicValidateAttribute.h"

#include <stdexcept>

#include "services_sdk/Brisnel/BrisnelEvent.h"

namespace QTX {

void DynamicValidateAttribute::Validate(const BrisnelEvent& event, const BrisnelField& field,
                                        const engine::Payload& value) const {
    const auto* method = event.GetType().FindMethod(functioName);
    if (!method) return;
    try {
        (*method)(event, value);
    } catch (const std::exception& error) {
        // Only the message of the caught exception is carried over, not its type.
        throw std::invalid_argument("Field " + field.name() + " is in-valid with error " + error.what());
    }
}

}  // namespace QTX
