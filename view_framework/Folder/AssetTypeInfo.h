#pragma once

#include <string>
#include <string_view>

#include "platform/Core/Object.h"
#include "platform/Reflection/TypeRegistry.h"

namespace Keltonar::Vantrel {

// A type an asset folder can hold, known by its full name. Each type is registered on first use of Of<T>;
// "is or derives from" works between any two registered types without declaring their bases, because
// each entry can throw a null pointer of its own type and catch one as its own type.
class AssetTypeInfo {
public:
    AssetTypeInfo(const AssetTypeInfo&) = delete;
    AssetTypeInfo& operator=(const AssetTypeInfo&) = delete;

    template <typename T>
    static const AssetTypeInfo& Of() {
        static const AssetTypeInfo& info =
            Register(engine::TypeOf<T>().fullName(), &ThrowNull<T>, &Catches<T>, &IsInstanceOf<T>);
        return info;
    }
    // A registered type by full name; null when none has that name.
    static const AssetTypeInfo* Find(std::string_view fullName);
    // The engine's base object type, which every asset is.
    static const AssetTypeInfo& Base();

    const std::string& fullName() const { return _fullName; }
    // True when this type is base or derives from it.
    bool IsAssignableTo(const AssetTypeInfo& base) const { return base._catches(_throwNull); }
    template <typename T>
    bool Is() const {
        return IsAssignableTo(Of<T>());
    }
    // True when object is of this type or of one derived from it.
    bool IsInstance(const engine::Object* object) const { return _isInstance(object); }

private:
    using Thrower = void (*)();
    using Catcher = bool (*)(Thrower);
    using InstanceTest = bool (*)(const engine::Object*);

    AssetTypeInfo(std::string fullName, Thrower throwNull, Catcher catches, InstanceTest isInstance)
        : _fullName(std::move(fullName)), _throwNull(throwNull), _catches(catches), _isInstance(isInstance) {}

    static const AssetTypeInfo& Register(std::string fullName, Thrower throwNull, Catcher catches,
                                         InstanceTest isInstance);

    template <typename T>
    [[noreturn]] static void ThrowNull() {
        throw static_cast<T*>(nullptr);
    }
    template <typename T>
    static bool Catches(Thrower thrower) {
        try {
            thrower();
        } catch (T*) {
            return true;
        } catch (...) {
        }
        return false;
    }
    template <typename T>
    static bool IsInstanceOf(const engine::Object* object) {
        return dynamic_cast<const T*>(object) != nullptr;
    }

    std::string _fullName;
    Thrower _throwNull;
    Catcher _catches;
    InstanceTest _isInstance;
};

}  // namespace Keltonar::Vantrel
