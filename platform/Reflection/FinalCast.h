#pragma once

#include <type_traits>
#include <typeinfo>

namespace engine {

// U is a polymorphic base of the final class T.
template <typename U, typename T>
concept FinalClassBase = std::is_final_v<T> && std::is_polymorphic_v<U> && std::is_base_of_v<U, T>;

// dynamic_cast to a final class, as one check of the object's type: no other class can derive from the
// target, so only an object of exactly that type converts. A dynamic_cast walks the class hierarchy,
// comparing type names, which per-frame loops over many objects feel.
template <typename T, FinalClassBase<T> U>
const T* FinalCast(const U* object) {
    return object && typeid(*object) == typeid(T) ? static_cast<const T*>(object) : nullptr;
}

template <typename T, FinalClassBase<T> U>
T* FinalCast(U* object) {
    return object && typeid(*object) == typeid(T) ? static_cast<T*>(object) : nullptr;
}

}  // namespace engine
