#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Assets/Asset.h"
#include "platform/Assets/AssetBundleRequest.h"
#include "platform/Async/Task.h"

namespace engine {

// A loaded asset bundle of the platform's content system. The system is not on this machine, so this
// stands in for it: a bundle answers from the assets put into it, after a settable number of frames, and
// records every load asked of it. Main thread.
class AssetBundle {
public:
    explicit AssetBundle(std::string name) : _name(std::move(name)) {}
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

    const std::string& name() const { return _name; }

    // What the bundle holds, by asset name; a name given again replaces its asset.
    void Add(const std::string& assetName, std::shared_ptr<Asset> asset);
    bool Contains(std::string_view assetName) const;
    // Sorted.
    std::vector<std::string> GetAllAssetNames() const;

    // Frame steps a load takes before it is done (0: done at once, inside the call).
    int loadFrames = 1;
    // Starts loading the named asset; the request ends with it, or with nothing for a name the bundle does
    // not hold.
    std::shared_ptr<AssetBundleRequest> LoadAssetAsync(const std::string& assetName);
    // Every asset name a load asked for, in order.
    const std::vector<std::string>& calls() const { return _calls; }

private:
    static Task<void> CompleteAfter(int frames, std::shared_ptr<AssetBundleRequest> request,
                                    std::shared_ptr<Asset> asset);

    std::string _name;
    std::unordered_map<std::string, std::shared_ptr<Asset>> _assets;
    std::vector<std::string> _calls;
};

}  // namespace engine
