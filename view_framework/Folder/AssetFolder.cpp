/*
 * Resolves a folder's type name to a registered type, finds entries by position or id, and moves
 * the stored fields to and from JSON. Reading can change the type name, so it drops the cached
 * type and then gives the newly resolved one to every entry, which checks its resource load
 * against it.
 */
#include "view_framework/Folder/AssetFolder.h"

namespace Keltonar::Vantrel {

const AssetTypeInfo& AssetFolder::AssetType() {
    if (!_assetType) {
        const AssetTypeInfo* found = assetTypeName.empty() ? nullptr : AssetTypeInfo::Find(assetTypeName);
        // The fallback to the base type is cached too, so registering the name later changes
        // nothing until the cache is invalidated or the type is set anew.
        _assetType = found ? found : &AssetTypeInfo::Base();
    }
    return *_assetType;
}

AssetInfo* AssetFolder::GetAssetInfo(int32_t index) {
    if (index < 0 || index >= count()) return nullptr;
    return &assets[static_cast<std::size_t>(index)];
}

int32_t AssetFolder::FindIndex(const std::string& assetId) const {
    for (std::size_t i = 0; i < assets.size(); ++i) {
        const AssetInfo& entry = assets[i];
        // Order decides before the kind of match: if entry 0 has the path "a" and entry 1 the id
        // "a", looking up "a" gives 0.
        if (entry.id == assetId || (!entry.resourcePath.empty() && entry.resourcePath == assetId))
            return static_cast<int32_t>(i);
    }
    return -1;
}

std::shared_ptr<engine::Object> AssetFolder::FindInFirstOfType(
    const std::vector<std::shared_ptr<AssetFolder>>& folders, const std::string& assetId,
    const AssetTypeInfo& type) {
    for (const auto& folder : folders) {
        if (folder && folder->AssetType().IsAssignableTo(type)) return folder->Find<engine::Object>(assetId);
    }
    return nullptr;
}

void AssetFolder::FromJson(const engine::JsonReader& reader) {
    reader.Read("assetTypeName", assetTypeName);
    reader.Read("loadMode", loadMode);
    reader.Read("flag", flag);
    reader.Read("customSearchPattern", customSearchPattern);
    reader.Read("searchDepth", searchDepth);
    reader.Read("assets", assets);
    // Must come before OnAfterDeserialize, which would otherwise give the entries a type cached
    // for the previous name.
    InvalidateAssetTypeCache();
    OnAfterDeserialize();
}

void AssetFolder::ToJson(engine::JsonWriter& writer) const {
    writer.Write("assetTypeName", assetTypeName);
    writer.Write("loadMode", loadMode);
    writer.Write("flag", flag);
    writer.Write("customSearchPattern", customSearchPattern);
    writer.Write("searchDepth", searchDepth);
    writer.Write("assets", assets);
}

void AssetFolder::OnAfterDeserialize() {
    const AssetTypeInfo& type = AssetType();
    for (AssetInfo& entry : assets)
        entry.expectedType = &type;
}

void AssetFolder::OnChangeInternal() {
    if (IAssetFolderChange* handler = changeHandler()) handler->OnAssetFolderChanged();
}

}  // namespace Keltonar::Vantrel
