#include "platform/Reflection/Payload.h"

namespace engine {

void Payload::ThrowCast(const TypeInfo& target) const {
    if (!_holder) throw InvalidCastException("Unable to cast null to type '" + target.fullName() + "'.");
    throw InvalidCastException("Unable to cast object of type '" + _holder->type().fullName() +
                               "' to type '" + target.fullName() + "'.");
}

}  // namespace engine
