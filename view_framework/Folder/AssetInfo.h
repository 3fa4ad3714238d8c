#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Core/Object.h"
#include "platform/Serialization/JsonReader.h"
#include "platform/Serialization/JsonWriter.h"
#include "view_framework/Folder/AssetTypeInfo.h"
#include "view_framework/Folder/IAssetMeta.h"

namespace Keltonar::Vantrel {

// One entry of an asset folder.
class AssetInfo {
public:
    AssetInfo() = default;
    AssetInfo(std::string id, std::shared_ptr<engine::Object> asset)
        : id(std::move(id)), _assetRef(std::move(asset)) {}

    std::string id;
    int32_t index = 0;
    // Path in the packaged resources; also accepted as id.
    std::string resourcePath;
    // Nothing loads by address; an entry with only an address has no asset.
    std::string address;
    std::string guid;
    std::shared_ptr<IAssetMeta> meta;
    // Types the resource load; set from the folder after it is loaded.
    const AssetTypeInfo* expectedType = nullptr;

    // The direct reference when it is live; else the asset loaded from resourcePath, kept once loaded (a
    // failed load is tried again on the next request); else null.
    const std::shared_ptr<engine::Object>& assetRef();
    void SetAssetRef(std::shared_ptr<engine::Object> asset) { _assetRef = std::move(asset); }

    // The stored text fields; a direct reference and the meta record are set in code.
    void FromJson(const engine::JsonReader& reader);
    void ToJson(engine::JsonWriter& writer) const;

private:
    std::shared_ptr<engine::Object> _assetRef;
};

}  // namespace Keltonar::Vantrel
