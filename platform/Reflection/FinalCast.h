#pragma once

#include <type_traits>
#include <typeinfo>

namespace engine {

// dynamic_cast to a final class, as one check of the object's type: no other class can derive from the
// target, so only an object of exactly that type converts. A dynamic_cast walks the class hierarchy,
// comparing type names, which per-frame loops over many objects feel.
template <typename T, typename U>
requires std::is_final_v<T> && std::is_polymorphic_v<U> && std::is_base_of_v<U, T>
const T* FinalCast(const U* object) {
    return object && typeid(*object) == typeid(T) ? static_cast<const T*>(object) : nullptr;
}

template <typename T, typename U>
requires std::is_final_v<T> && std::is_polymorphic_v<U> && std::is_base_of_v<U, T>
T* FinalCast(U* object) {
    return object && typeid(*object) == typeid(T) ? static_cast<T*>(object) : nullptr;
}

}  // namespace engine
