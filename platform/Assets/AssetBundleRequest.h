#pragma once

#include <memory>

#include "platform/Assets/Asset.h"
#include "platform/Events/Event.h"

namespace engine {

class AssetBundle;

// The asynchronous load of one asset from a loaded asset bundle. It ends on the frame loop; from then on it
// is done and holds the asset, or nothing for a name the bundle does not hold. Main thread.
class AssetBundleRequest {
public:
    AssetBundleRequest() = default;
    AssetBundleRequest(const AssetBundleRequest&) = delete;
    AssetBundleRequest& operator=(const AssetBundleRequest&) = delete;

    bool isDone() const { return _isDone; }
    // 0 while loading, 1 once done.
    float progress() const { return _isDone ? 1.0f : 0.0f; }
    // Null until done.
    const std::shared_ptr<Asset>& asset() const { return _asset; }

    // Raised once, with this request, when it is done.
    Event<AssetBundleRequest&> completed;

private:
    friend class AssetBundle;
    void Complete(std::shared_ptr<Asset> asset);

    bool _isDone = false;
    std::shared_ptr<Asset> _asset;
};

}  // namespace engine
