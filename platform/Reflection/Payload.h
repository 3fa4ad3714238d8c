#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include <fmt/format.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/Core/Ref.h"
#include "platform/Reflection/InvalidCastException.h"
#include "platform/Reflection/TypeRegistry.h"
#include "platform/Util/Format.h"

namespace engine {

// Types a payload carries by copy and hands back only as exactly that type: numbers, enums, strings,
// vectors, quaternions and object handles. Every other class travels as a shared object and is read back
// as itself or any of its bases. Specialise to carry a record of your own by copy.
template <typename T>
struct IsValuePayload : std::bool_constant<std::is_arithmetic_v<T> || std::is_enum_v<T>> {};
template <>
struct IsValuePayload<std::string> : std::true_type {};
template <glm::length_t L, typename T, glm::qualifier Q>
struct IsValuePayload<glm::vec<L, T, Q>> : std::true_type {};
template <typename T, glm::qualifier Q>
struct IsValuePayload<glm::qua<T, Q>> : std::true_type {};
template <typename T>
struct IsValuePayload<Ref<T>> : std::true_type {};

namespace payload_detail {
template <typename T>
struct SharedElement {
    using type = void;
};
template <typename T>
struct SharedElement<std::shared_ptr<T>> {
    using type = T;
};

// An enumeration value's name from the ToString beside its enumeration; none when it has no such function.
// Looked up here, outside Payload, whose own ToString would hide the enumeration's.
template <typename T>
std::optional<std::string> EnumText(T value) {
    if constexpr (requires { ToString(value); })
        return std::string(ToString(value));
    else
        return std::nullopt;
}
}  // namespace payload_detail

// A dynamically typed value, the "object" of an event or a property change: empty (none), a value held by
// copy, or a shared object. Reading it as the wrong type throws InvalidCastException. Immutable once made,
// so copies are cheap and may be read from any thread.
class Payload {
public:
    Payload() = default;
    Payload(std::nullptr_t) {}  // NOLINT: "none" converts implicitly

    // A value by copy, a shared object, or (for any other class) a shared copy of the record.
    template <typename T,
              typename = std::enable_if_t<!std::is_same_v<std::remove_cvref_t<T>, Payload> &&
                                          !std::is_same_v<std::remove_cvref_t<T>, std::nullptr_t>>>
    Payload(T&& value) {  // NOLINT: any value converts implicitly, as it would to "object"
        using U = std::remove_cvref_t<T>;
        using Element = typename payload_detail::SharedElement<U>::type;
        if constexpr (!std::is_void_v<Element>) {
            SetObject(std::shared_ptr<Element>(std::forward<T>(value)));
        } else if constexpr (std::is_same_v<U, const char*> || std::is_same_v<U, char*>) {
            // A null text is none, as a null string would be.
            if (value) _holder = std::make_shared<const ValueHolder<std::string>>(std::string(value));
        } else if constexpr (std::is_array_v<U>) {
            _holder = std::make_shared<const ValueHolder<std::string>>(std::string(value));
        } else if constexpr (IsValuePayload<U>::value) {
            _holder = std::make_shared<const ValueHolder<U>>(std::forward<T>(value));
        } else {
            SetObject(std::make_shared<U>(std::forward<T>(value)));
        }
    }

    bool empty() const { return !_holder; }
    explicit operator bool() const { return static_cast<bool>(_holder); }
    bool isObject() const { return _holder && _holder->isObject(); }
    // The run-time type held (for objects their most derived type when it is polymorphic); null when empty.
    const TypeInfo* type() const { return _holder ? &_holder->type() : nullptr; }

    // A shared_ptr<U> or an object type U reads an object: none gives null, an object of U or of a type
    // derived from U gives it, anything else throws. The object's run-time type and every base of the type
    // it was stored as are always found; other types between them need registering with their bases. A
    // value type reads a copy of exactly that type and throws otherwise, also for none.
    template <typename T>
    auto Get() const {
        using Element = typename payload_detail::SharedElement<T>::type;
        if constexpr (!std::is_void_v<Element>) {
            return GetObject<Element>();
        } else if constexpr (IsValuePayload<T>::value) {
            return GetValue<T>();
        } else {
            return GetObject<T>();
        }
    }

    // True when Get<T> would succeed (none counts for object types).
    template <typename T>
    bool Is() const {
        using Element = typename payload_detail::SharedElement<T>::type;
        if constexpr (!std::is_void_v<Element>) {
            return !_holder || ObjectAsType<Element>() != nullptr;
        } else if constexpr (IsValuePayload<T>::value) {
            return _holder && !_holder->isObject() &&
                   _holder->type().typeIndex() == std::type_index(typeid(T));
        } else {
            return !_holder || ObjectAsType<T>() != nullptr;
        }
    }

    // The held value when it is exactly a T, without copying it; null for anything else (none included).
    template <typename T>
    const T* TryGetValue() const {
        static_assert(IsValuePayload<T>::value, "TryGetValue reads values held by copy");
        if (!_holder || _holder->isObject() || _holder->valueType() != typeid(T)) return nullptr;
        return &static_cast<const ValueHolder<T>&>(*_holder).value;
    }

    bool isEnum() const { return _holder && _holder->isEnum(); }
    // An enumeration value's name: what its enumeration's ToString gives (found beside the enumeration),
    // else its number; "" for anything that is not an enumeration value.
    std::string EnumName() const { return _holder ? _holder->EnumName() : std::string(); }

    // The text of a value ("True" and "False" for bools, "(x, y)" for vectors); the full type name of an
    // object; "" for none.
    std::string ToString() const { return _holder ? _holder->Text() : std::string(); }

    void Reset() { _holder.reset(); }

private:
    class Holder {
    public:
        virtual ~Holder() = default;
        virtual bool isObject() const = 0;
        virtual const TypeInfo& type() const = 0;
        virtual std::string Text() const = 0;
        // The C++ type of a value held by copy; void for objects.
        virtual const std::type_info& valueType() const { return typeid(void); }
        virtual bool isEnum() const { return false; }
        virtual std::string EnumName() const { return {}; }
    };

    template <typename T>
    class ValueHolder final : public Holder {
    public:
        template <typename V>
        explicit ValueHolder(V&& value) : value(std::forward<V>(value)) {}
        bool isObject() const override { return false; }
        const TypeInfo& type() const override { return TypeOf<T>(); }
        std::string Text() const override { return ValueText(value); }
        const std::type_info& valueType() const override { return typeid(T); }
        bool isEnum() const override { return std::is_enum_v<T>; }
        std::string EnumName() const override {
            if constexpr (!std::is_enum_v<T>)
                return {};
            else
                return payload_detail::EnumText(value).value_or(ValueText(value));
        }
        T value;
    };

    // Throws the pointer as the type it was stored with, so that a handler for any of that type's bases
    // catches it: C++'s own upcast, for bases the registry was never told of.
    using PointerThrower = void (*)(void*);
    template <typename T>
    [[noreturn]] static void ThrowPointer(void* pointer) {
        throw static_cast<T*>(pointer);
    }

    class ObjectHolder final : public Holder {
    public:
        ObjectHolder(std::shared_ptr<void> object, const TypeInfo& dynamicType, void* dynamicPointer,
                     const TypeInfo& staticType, void* staticPointer, PointerThrower throwStatic)
            : object(std::move(object)),
              dynamicType(dynamicType),
              dynamicPointer(dynamicPointer),
              staticType(staticType),
              staticPointer(staticPointer),
              throwStatic(throwStatic) {}
        bool isObject() const override { return true; }
        const TypeInfo& type() const override { return dynamicType; }
        std::string Text() const override { return dynamicType.fullName(); }

        std::shared_ptr<void> object;
        const TypeInfo& dynamicType;
        void* dynamicPointer;
        const TypeInfo& staticType;
        void* staticPointer;
        PointerThrower throwStatic;
    };

    template <typename T>
    void SetObject(std::shared_ptr<T> object) {
        if (!object) return;
        using Plain = std::remove_cv_t<T>;
        auto* pointer = const_cast<Plain*>(object.get());
        const TypeInfo& staticType = TypeOf<Plain>();
        if constexpr (std::is_polymorphic_v<Plain>) {
            _holder = std::make_shared<const ObjectHolder>(object, TypeRegistry::TypeOf(typeid(*object)),
                                                           dynamic_cast<void*>(pointer), staticType, pointer,
                                                           &ThrowPointer<Plain>);
        } else {
            _holder = std::make_shared<const ObjectHolder>(object, staticType, pointer, staticType, pointer,
                                                           &ThrowPointer<Plain>);
        }
    }

    // The object as a pointer to target, or null when it is not one.
    void* ObjectAs(const TypeInfo& target) const {
        if (!_holder || !_holder->isObject()) return nullptr;
        const auto& holder = static_cast<const ObjectHolder&>(*_holder);
        if (&holder.staticType == &target) return holder.staticPointer;
        if (void* cast = TypeRegistry::Cast(holder.dynamicPointer, holder.dynamicType, target)) return cast;
        return TypeRegistry::Cast(holder.staticPointer, holder.staticType, target);
    }

    // The object as a T*: through the registry first, else through the language's own base lookup from the
    // type it was stored with; null when it is no T.
    template <typename T>
    T* ObjectAsType() const {
        if (void* pointer = ObjectAs(TypeOf<T>())) return static_cast<T*>(pointer);
        if (!_holder || !_holder->isObject()) return nullptr;
        const auto& holder = static_cast<const ObjectHolder&>(*_holder);
        try {
            holder.throwStatic(holder.staticPointer);
        } catch (T* pointer) {
            return pointer;
        } catch (...) {
        }
        return nullptr;
    }

    template <typename T>
    std::shared_ptr<T> GetObject() const {
        if (!_holder) return nullptr;
        T* pointer = ObjectAsType<T>();
        if (!pointer) ThrowCast(TypeOf<T>());
        const auto& holder = static_cast<const ObjectHolder&>(*_holder);
        return std::shared_ptr<T>(holder.object, pointer);
    }

    template <typename T>
    T GetValue() const {
        if (!_holder || _holder->isObject() || _holder->type().typeIndex() != std::type_index(typeid(T)))
            ThrowCast(TypeOf<T>());
        return static_cast<const ValueHolder<T>&>(*_holder).value;
    }

    [[noreturn]] void ThrowCast(const TypeInfo& target) const;

    template <typename T>
    static std::string ValueText(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return Format::ToString(value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            return value;
        } else if constexpr (std::is_arithmetic_v<T>) {
            return fmt::format("{}", value);
        } else if constexpr (std::is_enum_v<T>) {
            return fmt::format("{}", static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (requires {
                                 T::length();
                                 value[0];
                             }) {
            std::string text = "(";
            for (glm::length_t i = 0; i < T::length(); ++i)
                text += fmt::format("{}{:.2f}", i == 0 ? "" : ", ", static_cast<double>(value[i]));
            return text + ")";
        } else {
            return TypeOf<T>().fullName();
        }
    }

    std::shared_ptr<const Holder> _holder;
};

}  // namespace engine
