/*
 * Answers load requests from an in-memory map and records each name asked for. A load picks its
 * asset during the call, then hands it to the request either at once or from a detached coroutine
 * that counts frames first.
 */
#include "platform/Assets/AssetBundle.h"

#include <algorithm>

#include "platform/Async/Waits.h"

namespace engine {
Task<void> AssetBundle::CompleteAfter(int frames, std::shared_ptr<AssetBundleRequest> request,
                                      std::shared_ptr<Asset> asset) {
    for (int frame = 0; frame < frames; ++frame)
        co_await NextFrame();
    request->Complete(std::move(asset));
}

void AssetBundle::Add(const std::string& assetName, std::shared_ptr<Asset> asset) {
    _assets.insert_or_assign(assetName, std::move(asset));
}

bool AssetBundle::Contains(std::string_view assetName) const {
    return _assets.contains(std::string(assetName));
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    names.reserve(_assets.size());
    for (const auto& [name, asset] : _assets)
        names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(const std::string& assetName) {
    _calls.push_back(assetName);
    auto request = std::make_shared<AssetBundleRequest>();
    const auto found = _assets.find(assetName);
    // An Add during the wait does not change what this request ends with.
    std::shared_ptr<Asset> asset = found == _assets.end() ? nullptr : found->second;
    if (loadFrames <= 0) {
        // Handlers added to completed after this return are not called, so callers check isDone
        // first.
        request->Complete(std::move(asset));
        return request;
    }
    // The coroutine holds its own shared pointers and uses no bundle member, so the load finishes
    // even if the bundle is gone.
    CompleteAfter(loadFrames, request, std::move(asset)).Forget();
    return request;
}

}  // namespace engine
