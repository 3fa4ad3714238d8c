#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Core/Behaviour.h"
#include "view_framework/AssetManagement/IAssetProvider.h"
#include "view_framework/Folder/AssetFolder.h"

namespace Keltonar::Vantrel {

// Folders of a scene, offered through VantrelApi::Asset while the component is enabled.
class SceneAssetProvider : public engine::Behaviour, public IAssetProvider {
public:
    using IAssetProvider::GetAsset;

    std::vector<std::shared_ptr<AssetFolder>> folders;

    std::shared_ptr<engine::Object> GetAsset(const std::string& assetId, const AssetTypeInfo& type) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace Keltonar::Vantrel
