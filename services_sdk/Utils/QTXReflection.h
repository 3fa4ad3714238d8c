#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

namespace QTX {

// Reads a field by name from an object's runtime class. Classes list the fields that may be looked up
// with RegisterField; a field is found by its exact name.
class QTXReflection {
public:
    // Instance members, public and non-public (the usual member-lookup flags 4 | 16 | 32).
    static constexpr int32_t kInstance = 4;
    static constexpr int32_t kPublic = 16;
    static constexpr int32_t kNonPublic = 32;
    static constexpr int32_t FLAGS = kInstance | kPublic | kNonPublic;

    // Registers a data member for the class that declares it, or for the class named (a field inherited
    // from a base is registered with each derived class it is looked up on).
    template <typename C = void, typename F, typename Owner>
    static void RegisterField(const std::string& name, F Owner::*field, bool isPublic = true) {
        using Target = std::conditional_t<std::is_void_v<C>, Owner, C>;
        static_assert(std::is_base_of_v<Owner, Target>, "the field must belong to the class or a base of it");
        RegisterField<Target, F>(
            name, [field](const Target& object) -> const F& { return object.*field; }, isPublic);
    }

    // A field read through a getter, for example one that hands out a derived settings object as its base.
    template <typename C, typename F, typename Getter>
    static void RegisterField(const std::string& name, Getter getter, bool isPublic = true) {
        Register(typeid(C), name,
                 Field{[getter](const void* object) -> std::optional<std::any> {
                           const F& value = getter(*static_cast<const C*>(object));
                           if constexpr (requires { value == nullptr; }) {
                               if (value == nullptr) return std::nullopt;
                           }
                           if constexpr (requires { value.has_value(); }) {
                               if (!value.has_value()) return std::nullopt;
                           }
                           return std::any(value);
                       },
                       isPublic});
    }

    // Nothing for a missing object, a field not found (with an SDK warning) or a field holding nothing.
    // A value of another type than T throws std::bad_any_cast.
    template <typename T, typename C>
    static std::optional<T> GetFieldValue(const C* object, std::string_view fieldName,
                                          int32_t flags = FLAGS) {
        if (!object) return std::nullopt;
        const std::type_info& type = RuntimeType(object);
        const auto value = Read(type, static_cast<const void*>(RuntimeAddress(object)), fieldName, flags);
        if (!value) return std::nullopt;
        return std::any_cast<T>(*value);
    }

    static void Clear();

private:
    struct Field {
        std::function<std::optional<std::any>(const void*)> read;
        bool isPublic = true;
    };

    template <typename C>
    static const std::type_info& RuntimeType(const C* object) {
        if constexpr (std::is_polymorphic_v<C>)
            return typeid(*object);
        else
            return typeid(C);
    }
    // The most derived object, which the runtime class's fields are registered against.
    template <typename C>
    static const void* RuntimeAddress(const C* object) {
        if constexpr (std::is_polymorphic_v<C>)
            return dynamic_cast<const void*>(object);
        else
            return object;
    }

    static void Register(const std::type_info& type, const std::string& name, Field field);
    static std::optional<std::any> Read(const std::type_info& type, const void* object,
                                        std::string_view fieldName, int32_t flags);
};

}  // namespace QTX
