#pragma once

#include <memory>
#include <string>
#include <vector>

#include "view_framework/AssetManagement/IAssetManager.h"

namespace Keltonar::Vantrel {

class AssetManager : public IAssetManager {
public:
    using IAssetManager::GetAsset;

    // A missing provider is refused with the warning "Provider is null!"; a provider joins once.
    void AddProvider(IAssetProvider* provider) override;
    void RemoveProvider(IAssetProvider* provider) override;
    // The first answer, in the order the providers joined, that is not null.
    std::shared_ptr<engine::Object> GetAsset(const std::string& assetId, const AssetTypeInfo& type) override;

    const std::vector<IAssetProvider*>& providers() const { return _providers; }

private:
    std::vector<IAssetProvider*> _providers;
};

}  // namespace Keltonar::Vantrel
