#pragma once

#include <concepts>

namespace Sorvane::Profile {

// A stored entry with a Type of TType.
template <typename T, typename TType>
concept IHasType = requires(const T& item) {
    { item.Type } -> std::convertible_to<TType>;
};

}  // namespace Sorvane::Profile
