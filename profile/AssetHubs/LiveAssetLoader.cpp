/*
 * Simulates asset downloads from a static table: LoadAsset logs the request and starts Deliver,
 * which waits and then answers through the callback.
 */
#include "profile/AssetHubs/LiveAssetLoader.h"

#include <stdexcept>

#include "platform/Async/Waits.h"

void LiveAssetLoader::Register(const std::string& fileId, std::shared_ptr<engine::Asset> asset) {
    _assets[fileId] = std::move(asset);
}

void LiveAssetLoader::Clear() {
    _assets.clear();
    _requests.clear();
    _delay = 0;
    _requestFailure.reset();
}

void LiveAssetLoader::LoadAsset(const LiveContent::AssetReference& file, Callback onLoaded) {
    // Checked before logging, so a refused request leaves no entry in the log and its callback is
    // never called.
    if (_requestFailure) throw std::runtime_error(*_requestFailure);
    _requests.push_back(file.Id);
    Deliver(file.Id, std::move(onLoaded)).Forget();
}

// Takes its arguments by value, since the coroutine outlives the call that started it.
engine::Task<void> LiveAssetLoader::Deliver(std::string fileId, Callback onLoaded) {
    co_await engine::NextFrame();
    if (_delay > 0) co_await engine::Delay(_delay);
    // Looked up after the waits, so a file registered meanwhile is found and one cleared meanwhile
    // answers null.
    const auto found = _assets.find(fileId);
    std::shared_ptr<engine::Asset> asset = found == _assets.end() ? nullptr : found->second;
    if (onLoaded) onLoaded(std::move(asset));
}
