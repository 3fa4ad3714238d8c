#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Assets/Asset.h"
#include "view_framework/AssetManagement/IAssetProvider.h"
#include "view_framework/Folder/AssetFolder.h"

namespace Keltonar::Vantrel {

// Folders of a shared asset. It never joins the asset manager by itself; its user adds it.
class ScriptableAssetProvider : public engine::Asset, public IAssetProvider {
public:
    using IAssetProvider::GetAsset;

    std::vector<std::shared_ptr<AssetFolder>> folders;

    std::shared_ptr<engine::Object> GetAsset(const std::string& assetId, const AssetTypeInfo& type) override {
        return AssetFolder::FindInFirstOfType(folders, assetId, type);
    }
};

}  // namespace Keltonar::Vantrel
