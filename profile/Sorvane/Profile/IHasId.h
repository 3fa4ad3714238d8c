#pragma once

#include <concepts>
#include <string>

namespace Sorvane::Profile {

// A stored entry with a string Id.
template <typename T>
concept IHasId = requires(const T& item) {
    { item.Id } -> std::convertible_to<const std::string&>;
};

}  // namespace Sorvane::Profile
