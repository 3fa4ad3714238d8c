#pragma once

#include <memory>
#include <string>

#include "platform/Core/Object.h"
#include "platform/Reflection/InvalidCastException.h"
#include "platform/Reflection/TypeRegistry.h"
#include "view_framework/Folder/AssetTypeInfo.h"

namespace Keltonar::Vantrel {

// A source of packaged assets by id. The run-time form takes the wanted type; GetAsset<T> checks the answer.
class IAssetProvider {
public:
    virtual ~IAssetProvider() = default;

    // An asset with that id meant for type (or a type derived from it), or null.
    virtual std::shared_ptr<engine::Object> GetAsset(const std::string& assetId,
                                                     const AssetTypeInfo& type) = 0;

    template <typename T>
    std::shared_ptr<T> GetAsset(const std::string& assetId) {
        return CastShared<T>(GetAsset(assetId, AssetTypeInfo::Of<T>()));
    }

    // An answer as a T: null stays null; an asset of another type throws InvalidCastException.
    template <typename T>
    static T* CastAsset(engine::Object* asset) {
        if (!asset) return nullptr;
        auto* typed = dynamic_cast<T*>(asset);
        if (!typed)
            throw engine::InvalidCastException::Between(asset->GetTypeName(), engine::TypeOf<T>().fullName());
        return typed;
    }
    template <typename T>
    static std::shared_ptr<T> CastShared(const std::shared_ptr<engine::Object>& asset) {
        return std::shared_ptr<T>(asset, CastAsset<T>(asset.get()));
    }
};

}  // namespace Keltonar::Vantrel
