#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// What the analytics platform's dependency check found: Available, or why the platform cannot be used.
enum class DependencyStatus : int32_t {
    Available = 0,
    UnavailableDisabled = 1,
    UnavailableInvalid = 2,
    UnavailableMissing = 3,
    UnavailablePermission = 4,
    UnavailableUpdating = 5,
    UnavailableUpdateRequired = 6,
    UnavailableOther = 7,
};

// The value's name ("Available", "UnavailableUpdating", ...); "" outside the enumeration.
std::string_view ToString(DependencyStatus status);
// A name as ToString gives it; false for any other text.
bool TryParseDependencyStatus(std::string_view text, DependencyStatus& status);

}  // namespace engine
