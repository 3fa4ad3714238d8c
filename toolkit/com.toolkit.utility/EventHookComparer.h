/*
 * Lets one stateless type serve as both the hash and the equality of an unordered map keyed by
 * hooks, forwarding to the hook's own methods.
 */
#pragma once

#include <cstddef>
#include <cstdint>

#include "toolkit/com.toolkit.utility/KelEventHook.h"

namespace Baseplex::Utility {

// Hook equality and hash for the bus's map.
struct EventHookComparer {
    bool Equals(const KelEventHook& a, const KelEventHook& b) const { return a.Equals(b); }
    int32_t GetHashCode(const KelEventHook& hook) const { return hook.GetHashCode(); }

    bool operator()(const KelEventHook& a, const KelEventHook& b) const { return Equals(a, b); }
    std::size_t operator()(const KelEventHook& hook) const {
        // Goes through uint32_t so a negative hash is not sign-extended: -1 becomes 0xFFFFFFFF in
        // a 64-bit size_t.
        return static_cast<std::size_t>(static_cast<uint32_t>(GetHashCode(hook)));
    }
};

}  // namespace Baseplex::Utility
