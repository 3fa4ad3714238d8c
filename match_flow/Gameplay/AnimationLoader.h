#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/Assets/Asset.h"
#include "platform/Async/Task.h"
#include "profile/AssetHubs/AnimationClipAsset.h"
#include "profile/AssetHubs/AnimationHub.h"
#include "profile/Config/AssetReference.h"
#include "profile/Config/DanceAnimation.h"

namespace MatchFlow {

// Gathers one batch of dance clips: a clip the animation hub's folder holds is taken at once, any other is
// fetched as an asset file through the live-content client. Counts what is outstanding, reports progress
// and remembers what failed. One per batch, never reused; its callbacks keep it alive until they have run.
class AnimationLoader final : public std::enable_shared_from_this<AnimationLoader> {
public:
    using Progress = std::function<void(float)>;

    AnimationLoader(std::shared_ptr<AnimationHub> animationHub, bool showDebugLogs);

    // Each record once; an id added before is not counted again.
    void Add(const std::vector<std::shared_ptr<const LiveContent::DanceAnimation>>& animations);
    void Add(const LiveContent::DanceAnimation& data);
    // Fetches the waiting files and completes, checking once per frame, when every added animation has
    // finished. progress (may be empty) gets the finished share after each fetched file.
    engine::Task<void> Load(Progress progress);
    // The clip loaded for the animation id, null when none.
    std::shared_ptr<AnimationClipAsset> Get(const std::string& id) const;

    bool HasFailed() const { return _hasFailed; }
    // In the order they failed.
    const std::vector<std::string>& FailedAnimationIds() const { return _failedAnimationIds; }
    // The failed ids joined by ", ".
    std::string FailedIdList() const;

    std::shared_ptr<AnimationHub> AnimationHub;

private:
    void MarkFailed(const std::string& id);
    void Finish(const Progress& progress);
    void OnAssetLoaded(const std::string& id, const LiveContent::AssetReference& file,
                       const std::shared_ptr<engine::Asset>& asset, const Progress& progress);

    std::unordered_map<std::string, std::shared_ptr<AnimationClipAsset>> cache;
    std::unordered_set<std::string> ids;
    // Waiting to be fetched, in the order they were added.
    std::vector<std::pair<std::string, LiveContent::AssetReference>> assetBundleFiles;
    bool _showDebugLogs = false;
    int32_t _loadCount = 0;
    int32_t _loadedCount = 0;
    bool _hasFailed = false;
    std::vector<std::string> _failedAnimationIds;
};

}  // namespace MatchFlow
