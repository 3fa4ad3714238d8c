/*
 * Follows the registered base links upward, comparing addresses because each type has a single
 * instance.
 */
#include "platform/Reflection/TypeInfo.h"

namespace engine {

bool TypeInfo::IsAssignableTo(const TypeInfo& other) const {
    for (const TypeInfo* current = this; current; current = current->_base) {
        if (current == &other) return true;
    }
    return false;
}

}  // namespace engine
