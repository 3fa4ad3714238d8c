#pragma once

#include "platform/Assets/Asset.h"
#include "platform/Async/Task.h"
#include "platform/Core/Prefab.h"

namespace Toolkit::Views {

class UIViewAdapter;

// Where a view's template comes from. An empty template means it could not be loaded.
class AssetLoaderObject : public engine::Asset {
public:
    virtual engine::Task<engine::Prefab> LoadUIViewAsset(const UIViewAdapter& adapter) = 0;
    virtual engine::Prefab LoadUIViewAssetAsPrefab(const UIViewAdapter& adapter) = 0;

protected:
    AssetLoaderObject() = default;
};

}  // namespace Toolkit::Views
