/*
 * Hashes a hook from the same three members Equals compares, so equal hooks hash alike.
 */
#include "toolkit/com.toolkit.utility/KelEventHook.h"

#include "toolkit/com.toolkit.utility/HashUtility.h"

namespace Baseplex::Utility {

int32_t KelEventHook::GetHashCode() const {
    return HashUtility::GetHashCode(name, target, tag);
}

}  // namespace Baseplex::Utility
