#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "platform/Reflection/TypeInfo.h"

namespace engine {

// Names and bases of types, for lookups by name and "is or derives from" tests at run time.
// Types that were never registered still get a TypeInfo (named from the compiler's type name) so that
// every type can be named; only registered types are found by name and have a base. Lookups are
// thread-safe; register at program load (ENGINE_REGISTER_TYPE), before other threads read the names.
class TypeRegistry {
public:
    // Declares T with its names and, unless Base is void, its base class. Registering again replaces the
    // names and base.
    template <typename T, typename Base = void>
    static const TypeInfo& Register(std::string name, std::string fullName) {
        static_assert(std::is_void_v<Base> || std::is_base_of_v<Base, T>, "Base must be a base class of T");
        if constexpr (std::is_void_v<Base>) {
            return Declare(typeid(T), std::move(name), std::move(fullName), nullptr, nullptr);
        } else {
            return Declare(typeid(T), std::move(name), std::move(fullName), &TypeOf<Base>(),
                           [](void* object) -> void* { return static_cast<Base*>(static_cast<T*>(object)); });
        }
    }

    template <typename T>
    static const TypeInfo& TypeOf() {
        return TypeOf(typeid(std::remove_cvref_t<T>));
    }
    static const TypeInfo& TypeOf(const std::type_info& type);

    // A registered type by full name, else by short name; null when none.
    static const TypeInfo* Find(std::string_view name);

    // Converts a pointer to an object of type from into a pointer to its base to; null when from is not
    // to and does not derive from it through registered bases.
    static void* Cast(void* object, const TypeInfo& from, const TypeInfo& to);

private:
    // The type's entry, made on first use; the caller holds the registry lock.
    static TypeInfo& InfoOf(const std::type_info& type);
    static const TypeInfo& Declare(const std::type_info& type, std::string name, std::string fullName,
                                   const TypeInfo* base, TypeInfo::UpCast toBase);
};

template <typename T>
const TypeInfo& TypeOf() {
    return TypeRegistry::TypeOf<T>();
}

}  // namespace engine

#define ENGINE_REGISTRY_CONCAT_INNER(a, b) a##b
#define ENGINE_REGISTRY_CONCAT(a, b) ENGINE_REGISTRY_CONCAT_INNER(a, b)

// Registers a type at program load: ENGINE_REGISTER_TYPE(Game::ShopOpened, void, "ShopOpened",
// "Game.ShopOpened"). Place it in the type's own source file, so it is linked whenever the type is used.
// Each registration is named after a count kept per compiled unit, so registrations of files compiled in one
// batch never clash.
#define ENGINE_REGISTER_TYPE(Type, Base, Name, FullName)                                                     \
    namespace {                                                                                              \
    [[maybe_unused]] const ::engine::TypeInfo& ENGINE_REGISTRY_CONCAT(engineTypeRegistration, __COUNTER__) = \
        ::engine::TypeRegistry::Register<Type, Base>(Name, FullName);                                        \
    }
