#pragma once

#include <cstdint>
#include <string>

namespace Baseplex::Utility {

// The key of a hook: a name, an optional target object and an optional tag. Targets and tags compare by
// identity. A plain name converts to the hook with no target and no tag.
struct KelEventHook {
    std::string name;
    const void* target = nullptr;
    const void* tag = nullptr;

    KelEventHook() = default;
    KelEventHook(std::string hookName, const void* hookTarget = nullptr,  // NOLINT: a name is a hook
                 const void* hookTag = nullptr)
        : name(std::move(hookName)), target(hookTarget), tag(hookTag) {}
    KelEventHook(const char* hookName)  // NOLINT: a name is a hook
        : name(hookName ? hookName : "") {}

    bool Equals(const KelEventHook& other) const {
        return name == other.name && target == other.target && tag == other.tag;
    }
    int32_t GetHashCode() const;

    bool operator==(const KelEventHook& other) const { return Equals(other); }
    bool operator!=(const KelEventHook& other) const { return !Equals(other); }
};

}  // namespace Baseplex::Utility
