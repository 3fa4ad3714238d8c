/*
 * Keeps one table of asset types by full name, which Of<T> fills and folders search when they
 * resolve a stored name. Entries are never removed or replaced, so the references and pointers
 * handed out stay valid as the table grows.
 */
#include "view_framework/Folder/AssetTypeInfo.h"

#include <map>
#include <memory>

#include "platform/Assets/Asset.h"
#include "platform/Rendering/Sprite.h"
#include "view_framework/Folder/TemplateAsset.h"

namespace Keltonar::Vantrel {
namespace {

// Built on the first call, so types registered during static initialization find it ready,
// whatever order the source files are initialized in.
std::map<std::string, std::unique_ptr<AssetTypeInfo>, std::less<>>& Registry() {
    static std::map<std::string, std::unique_ptr<AssetTypeInfo>, std::less<>> registry;
    return registry;
}

// The kinds folders commonly hold are known by name before any code asks for them.
[[maybe_unused]] const bool knownTypes = [] {
    AssetTypeInfo::Of<engine::Object>();
    AssetTypeInfo::Of<engine::Asset>();
    AssetTypeInfo::Of<engine::Sprite>();
    AssetTypeInfo::Of<TemplateAsset>();
    return true;
}();

}  // namespace

const AssetTypeInfo& AssetTypeInfo::Register(std::string fullName, Thrower throwNull, Catcher catches,
                                             InstanceTest isInstance) {
    auto& registry = Registry();
    const auto found = registry.find(fullName);
    // A name already present keeps its first entry and the new functions are ignored, so one name
    // has one address.
    if (found != registry.end()) return *found->second;
    auto info = std::unique_ptr<AssetTypeInfo>(new AssetTypeInfo(fullName, throwNull, catches, isInstance));
    // Taken before the move below, which leaves info empty.
    const AssetTypeInfo& result = *info;
    registry.emplace(std::move(fullName), std::move(info));
    return result;
}

const AssetTypeInfo* AssetTypeInfo::Find(std::string_view fullName) {
    const auto& registry = Registry();
    const auto found = registry.find(fullName);
    return found == registry.end() ? nullptr : found->second.get();
}

const AssetTypeInfo& AssetTypeInfo::Base() {
    return Of<engine::Object>();
}

}  // namespace Keltonar::Vantrel
