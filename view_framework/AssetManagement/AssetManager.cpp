#include "view_framework/AssetManagement/AssetManager.h"

#include <algorithm>

#include "platform/Log/Debug.h"

namespace Keltonar::Vantrel {

void AssetManager::AddProvider(IAssetProvider* provider) {
    if (!provider) {
        engine::Debug::LogWarning("Provider is null!");
        return;
    }
    if (std::find(_providers.begin(), _providers.end(), provider) == _providers.end())
        _providers.push_back(provider);
}

void AssetManager::RemoveProvider(IAssetProvider* provider) {
    if (!provider) return;
    std::erase(_providers, provider);
}

std::shared_ptr<engine::Object> AssetManager::GetAsset(const std::string& assetId,
                                                       const AssetTypeInfo& type) {
    // A snapshot, so a provider may leave while it is asked.
    const auto providers = _providers;
    for (IAssetProvider* provider : providers) {
        if (!provider) continue;
        if (auto asset = provider->GetAsset(assetId, type)) return asset;
    }
    return nullptr;
}

}  // namespace Keltonar::Vantrel
