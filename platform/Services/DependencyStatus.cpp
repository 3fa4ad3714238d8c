/*
 * Maps dependency states to names and back by scanning one shared table, so both directions agree.
 */
#include "platform/Services/DependencyStatus.h"

#include <array>
#include <utility>

namespace engine {

namespace {
// A new status needs a row here and a larger size; without the row ToString gives an empty view
// and the name does not parse.
constexpr std::array<std::pair<DependencyStatus, std::string_view>, 8> kNames{{
    {DependencyStatus::Available, "Available"},
    {DependencyStatus::UnavailableDisabled, "UnavailableDisabled"},
    {DependencyStatus::UnavailableInvalid, "UnavailableInvalid"},
    {DependencyStatus::UnavailableMissing, "UnavailableMissing"},
    {DependencyStatus::UnavailablePermission, "UnavailablePermission"},
    {DependencyStatus::UnavailableUpdating, "UnavailableUpdating"},
    {DependencyStatus::UnavailableUpdateRequired, "UnavailableUpdateRequired"},
    {DependencyStatus::UnavailableOther, "UnavailableOther"},
}};
}  // namespace

std::string_view ToString(DependencyStatus status) {
    for (const auto& [value, name] : kNames) {
        if (value == status) return name;
    }
    return {};
}

// The match is exact and case-sensitive: "available" fails. On failure status is left untouched,
// so a caller's default stands.
bool TryParseDependencyStatus(std::string_view text, DependencyStatus& status) {
    for (const auto& [value, name] : kNames) {
        if (name == text) {
            status = value;
            return true;
        }
    }
    return false;
}

}  // namespace engine
