#pragma once

#include <string>

#include "platform/Core/Object.h"
#include "platform/Reflection/TypeRegistry.h"
#include "view_framework/AssetManagement/IAssetProvider.h"

namespace Keltonar::Vantrel {

// A set of asset providers asked in turn. Providers are not owned; one removes itself before it goes.
class IAssetManager {
public:
    virtual ~IAssetManager() = default;

    virtual void AddProvider(IAssetProvider* provider) = 0;
    virtual void RemoveProvider(IAssetProvider* provider) = 0;
    virtual engine::Object* GetAsset(const std::string& assetId, const engine::TypeInfo& type) = 0;

    template <typename T>
    T* GetAsset(const std::string& assetId) {
        return IAssetProvider::CastAsset<T>(GetAsset(assetId, engine::TypeOf<T>()));
    }
};

}  // namespace Keltonar::Vantrel
