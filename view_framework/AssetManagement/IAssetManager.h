#pragma once

#include <memory>
#include <string>

#include "platform/Core/Object.h"
#include "view_framework/AssetManagement/IAssetProvider.h"

namespace Keltonar::Vantrel {

// A set of asset providers asked in turn. Providers are not owned; one removes itself before it goes.
class IAssetManager {
public:
    virtual ~IAssetManager() = default;

    virtual void AddProvider(IAssetProvider* provider) = 0;
    virtual void RemoveProvider(IAssetProvider* provider) = 0;
    virtual std::shared_ptr<engine::Object> GetAsset(const std::string& assetId,
                                                     const AssetTypeInfo& type) = 0;

    template <typename T>
    std::shared_ptr<T> GetAsset(const std::string& assetId) {
        return IAssetProvider::CastShared<T>(GetAsset(assetId, AssetTypeInfo::Of<T>()));
    }
};

}  // namespace Keltonar::Vantrel
