#pragma once

#include <string>

#include "toolkit/UIViewManager/AssetLoaderObject.h"

namespace Toolkit::Views {

// Loads view templates from the registered templates, at the prefix joined with the view's identifier.
class ResourceAssetLoaderObject : public AssetLoaderObject {
public:
    ResourceAssetLoaderObject() = default;
    explicit ResourceAssetLoaderObject(std::string prefix) : _prefix(std::move(prefix)) {}

    // Already completed: the registry answers at once.
    engine::Task<engine::Prefab> LoadUIViewAsset(const UIViewAdapter& adapter) override;
    engine::Prefab LoadUIViewAssetAsPrefab(const UIViewAdapter& adapter) override;

    const std::string& prefix() const { return _prefix; }
    void setPrefix(std::string prefix) { _prefix = std::move(prefix); }

    // The template path for an identifier.
    std::string PathOf(const std::string& identifier) const;

private:
    std::string _prefix;
};

}  // namespace Toolkit::Views
