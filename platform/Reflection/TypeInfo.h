#pragma once

#include <string>
#include <typeindex>

namespace engine {

class TypeRegistry;

// What the registry knows of one C++ type: its declared short name ("ShowShopEvent"), its full name
// ("Game.UI.ShowShopEvent") and the base it was registered with. One instance per type, never freed.
class TypeInfo {
public:
    TypeInfo(const TypeInfo&) = delete;
    TypeInfo& operator=(const TypeInfo&) = delete;

    const std::string& name() const { return _name; }
    const std::string& fullName() const { return _fullName; }
    std::type_index typeIndex() const { return _type; }
    // The registered base type, or null.
    const TypeInfo* base() const { return _base; }
    bool registered() const { return _registered; }

    // True when this type is other or derives from it through registered bases.
    bool IsAssignableTo(const TypeInfo& other) const;

    bool operator==(const TypeInfo& other) const { return this == &other; }

private:
    friend class TypeRegistry;
    using UpCast = void* (*)(void*);

    explicit TypeInfo(std::type_index type) : _type(type) {}

    std::type_index _type;
    std::string _name;
    std::string _fullName;
    const TypeInfo* _base = nullptr;
    // Converts a pointer to this type into a pointer to _base.
    UpCast _toBase = nullptr;
    bool _registered = false;
};

}  // namespace engine
