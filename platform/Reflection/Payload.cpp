/*
 * Builds the error for a failed read, handling an empty payload first because it has no type to
 * name.
 */
#include "platform/Reflection/Payload.h"

namespace engine {

void Payload::ThrowCast(const TypeInfo& target) const {
    if (!_holder) throw InvalidCastException("Unable to cast null to type '" + target.fullName() + "'.");
    throw InvalidCastException::Between(_holder->type().fullName(), target.fullName());
}

}  // namespace engine
