/*
 * Answers asset lookups from a list of folders, joining the asset manager when enabled and asking
 * to be removed when disabled and again when destroyed.
 */
#include "view_framework/AssetManagement/SceneAssetProvider.h"

#include "view_framework/Api/VantrelApi.h"

namespace Keltonar::Vantrel {

std::shared_ptr<engine::Object> SceneAssetProvider::GetAsset(const std::string& assetId,
                                                             const AssetTypeInfo& type) {
    return AssetFolder::FindInFirstOfType(folders, assetId, type);
}

void SceneAssetProvider::OnEnable() {
    VantrelApi::Asset()->AddProvider(this);
}

void SceneAssetProvider::OnDisable() {
    VantrelApi::Asset()->RemoveProvider(this);
}

void SceneAssetProvider::OnDestroy() {
    // A disable followed by destruction therefore asks the manager twice to remove the same
    // provider.
    VantrelApi::Asset()->RemoveProvider(this);
}

}  // namespace Keltonar::Vantrel
