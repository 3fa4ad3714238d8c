/*
 * Turns a view's identifier into a template path and answers with the template registered there,
 * or an empty one when there is none.
 */
#include "toolkit/UIViewManager/ResourceAssetLoaderObject.h"

#include <filesystem>

#include "toolkit/UIViewManager/UIViewAdapter.h"

namespace Toolkit::Views {

engine::Task<engine::Prefab> ResourceAssetLoaderObject::LoadUIViewAsset(const UIViewAdapter& adapter) {
    return engine::Task<engine::Prefab>::FromResult(LoadUIViewAssetAsPrefab(adapter));
}

engine::Prefab ResourceAssetLoaderObject::LoadUIViewAssetAsPrefab(const UIViewAdapter& adapter) {
    const std::string path = PathOf(adapter.AssetIdentifier());
    if (!engine::Prefabs::Has(path)) return {};
    return engine::Prefab(path);
}

std::string ResourceAssetLoaderObject::PathOf(const std::string& identifier) const {
    // With prefix "UI", "Shop" becomes "UI/Shop"; generic_string keeps forward slashes on every
    // platform.
    if (_prefix.empty()) return identifier;
    return (std::filesystem::path(_prefix) / identifier).generic_string();
}

}  // namespace Toolkit::Views
