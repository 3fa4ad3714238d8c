/*
 * Owns the TypeInfo records and the name indexes that lead to them. A record appears the first
 * time its type is asked for, with names derived from the C++ type; Declare later fills the same
 * record with the registered names and base. Find sees only declared types, while Cast follows the
 * base links that Declare stored. One mutex guards all of this.
 */
#include "platform/Reflection/TypeRegistry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "platform/Core/Object.h"

namespace engine {
namespace {

struct RegistryState {
    std::mutex mutex;
    // Each record is held by pointer, so references handed out stay valid when the map rehashes.
    std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> types;
    std::unordered_map<std::string, const TypeInfo*> byFullName;
    std::unordered_map<std::string, const TypeInfo*> byName;
};

RegistryState& state() {
    static RegistryState instance;
    return instance;
}

// "game::ui::ShowShopEvent" becomes "game.ui.ShowShopEvent", as a full name reads.
std::string DottedName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    // If demangling fails, the raw type name is used instead.
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Anonymous namespaces say nothing a reader needs.
    constexpr std::string_view kAnonymous = "(anonymous namespace)::";
    // The search resumes at the erased position, so nested anonymous namespaces are removed too.
    for (auto at = name.find(kAnonymous); at != std::string::npos; at = name.find(kAnonymous, at))
        name.erase(at, kAnonymous.size());
    std::string result;
    result.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            result += '.';
            ++i;
        } else {
            result += name[i];
        }
    }
    return result;
}

}  // namespace

const TypeInfo& TypeRegistry::TypeOf(const std::type_info& type) {
    std::lock_guard lock(state().mutex);
    return InfoOf(type);
}

// The caller must already hold the mutex; locking it again here would deadlock, as std::mutex is
// not recursive.
TypeInfo& TypeRegistry::InfoOf(const std::type_info& type) {
    auto& slot = state().types[std::type_index(type)];
    if (!slot) {
        slot.reset(new TypeInfo(std::type_index(type)));
        slot->_name = TypeNameOf(type);
        slot->_fullName = DottedName(type);
    }
    return *slot;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    auto& registry = state();
    std::lock_guard lock(registry.mutex);
    const std::string key(name);
    // A full name takes precedence over another type's equal short name.
    if (auto found = registry.byFullName.find(key); found != registry.byFullName.end()) return found->second;
    if (auto found = registry.byName.find(key); found != registry.byName.end()) return found->second;
    return nullptr;
}

void* TypeRegistry::Cast(void* object, const TypeInfo& from, const TypeInfo& to) {
    std::lock_guard lock(state().mutex);
    void* current = object;
    for (const TypeInfo* type = &from; type; type = type->_base) {
        if (type == &to) return current;
        if (!type->_base) break;
        // A base subobject can sit at a different address from the derived object, so each step up
        // converts the pointer instead of reusing it.
        current = type->_toBase(current);
    }
    return nullptr;
}

const TypeInfo& TypeRegistry::Declare(const std::type_info& type, std::string name, std::string fullName,
                                      const TypeInfo* base, TypeInfo::UpCast toBase) {
    auto& registry = state();
    std::lock_guard lock(registry.mutex);
    TypeInfo& info = InfoOf(type);
    if (info._registered) {
        // Declaring a type again drops its old index entries, or Find would still return it under
        // its former names.
        std::erase_if(registry.byName, [&](const auto& entry) { return entry.second == &info; });
        std::erase_if(registry.byFullName, [&](const auto& entry) { return entry.second == &info; });
    }
    info._name = std::move(name);
    info._fullName = std::move(fullName);
    info._base = base;
    info._toBase = toBase;
    info._registered = true;
    // When two types share a name, the one declared last is found by it.
    registry.byName[info._name] = &info;
    registry.byFullName[info._fullName] = &info;
    return info;
}

}  // namespace engine
