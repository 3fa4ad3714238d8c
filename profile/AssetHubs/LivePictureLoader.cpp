/*
 * Simulates picture downloads from a static table: LoadSprite logs the id and starts Deliver,
 * which answers a frame later.
 */
#include "profile/AssetHubs/LivePictureLoader.h"

#include "platform/Async/Waits.h"

void LivePictureLoader::Register(const std::string& assetId, std::shared_ptr<engine::Sprite> picture) {
    _pictures[assetId] = std::move(picture);
}

void LivePictureLoader::Clear() {
    _pictures.clear();
    _requests.clear();
}

void LivePictureLoader::LoadSprite(const LiveContent::AssetReference& asset, Callback onLoaded) {
    _requests.push_back(asset.Id);
    Deliver(asset.Id, std::move(onLoaded)).Forget();
}

// The id and callback are held by value because the caller's own may be gone when the coroutine
// resumes.
engine::Task<void> LivePictureLoader::Deliver(std::string assetId, Callback onLoaded) {
    co_await engine::NextFrame();
    const auto found = _pictures.find(assetId);
    std::shared_ptr<engine::Sprite> picture = found == _pictures.end() ? nullptr : found->second;
    // An empty callback is allowed; the request is still logged.
    if (onLoaded) onLoaded(std::move(picture));
}
