/*
 * Ends a request once, setting its result before handlers run; later calls change nothing.
 */
#include "platform/Assets/AssetBundleRequest.h"

namespace engine {

void AssetBundleRequest::Complete(std::shared_ptr<Asset> asset) {
    if (_isDone) return;
    _asset = std::move(asset);
    _isDone = true;
    completed.Invoke(*this);
}

}  // namespace engine
