/*
 * Hands out an entry's asset, loading it from the packaged resources when no live one is held, and
 * stores the entry's text fields as JSON.
 */
#include "view_framework/Folder/AssetInfo.h"

#include "platform/Assets/Asset.h"
#include "platform/Assets/Resources.h"

namespace Keltonar::Vantrel {

const std::shared_ptr<engine::Object>& AssetInfo::assetRef() {
    // The result is a reference, so the null answer needs an object that outlives the call.
    static const std::shared_ptr<engine::Object> none;
    if (engine::Object::IsAlive(_assetRef.get())) return _assetRef;
    if (resourcePath.empty()) return none;
    std::shared_ptr<engine::Asset> loaded = engine::Resources::Load<engine::Asset>(resourcePath);
    // A loaded asset of the wrong type counts as none and is not kept; without an expectedType,
    // any loaded asset passes.
    if (!loaded || (expectedType && !expectedType->IsInstance(loaded.get()))) return none;
    _assetRef = std::move(loaded);
    return _assetRef;
}

void AssetInfo::FromJson(const engine::JsonReader& reader) {
    reader.Read("id", id);
    reader.Read("index", index);
    reader.Read("resourcePath", resourcePath);
    reader.Read("address", address);
    reader.Read("guid", guid);
}

void AssetInfo::ToJson(engine::JsonWriter& writer) const {
    writer.Write("id", id);
    writer.Write("index", index);
    writer.Write("resourcePath", resourcePath);
    writer.Write("address", address);
    writer.Write("guid", guid);
}

}  // namespace Keltonar::Vantrel
