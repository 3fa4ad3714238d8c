/*
 * Settles a batch in two stages that share one pair of counters. Add finishes what it can on the
 * spot, through a hub hit or a failure, and queues the rest; Load then requests each queued file
 * and waits until the loaded count reaches the load count. A record that never raised the loaded
 * count would keep Load waiting forever, so failures are counted as well. Records have to be added
 * before Load runs, because it takes the queue once.
 */
#include "match_flow/Gameplay/AnimationLoader.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "platform/Async/Waits.h"
#include "platform/Log/Debug.h"
#include "profile/AssetHubs/LiveAssetLoader.h"

namespace MatchFlow {

// The hub may be null; Add then goes straight to the asset file.
AnimationLoader::AnimationLoader(std::shared_ptr<::AnimationHub> animationHub, bool showDebugLogs)
    : AnimationHub(std::move(animationHub)), _showDebugLogs(showDebugLogs) {}

void AnimationLoader::Add(const std::vector<std::shared_ptr<const LiveContent::DanceAnimation>>& animations) {
    for (const auto& animation : animations) {
        if (animation) Add(*animation);
    }
}

void AnimationLoader::Add(const LiveContent::DanceAnimation& data) {
    // The insert doubles as the duplicate test: adding A, A and B leaves the load count at 2.
    if (!ids.insert(data.Id).second) return;
    ++_loadCount;
    if (!data.ResourceId.empty() && AnimationHub) {
        // A miss here is not yet a failure, as the record falls through to its asset file.
        if (auto clip = AnimationHub->LoadAnimation(data.ResourceId)) {
            if (_showDebugLogs)
                engine::Debug::Log("[AnimationLoader] ✓ Successfully loaded from ResourceId: " +
                                   data.ResourceId + " for animation ID: " + data.Id);
            ++_loadedCount;
            cache[data.Id] = std::move(clip);
            return;
        }
    }
    if (data.AssetBundleFile && !data.AssetBundleFile->Id.empty()) {
        if (_showDebugLogs)
            engine::Debug::Log("[AnimationLoader] Fallback: Using AssetBundleFile: " +
                               data.AssetBundleFile->Name + " for animation ID: " + data.Id);
        // Not counted as loaded yet; that happens when the request ends. The id and reference are
        // copied, so the queue does not depend on the caller keeping the record.
        assetBundleFiles.emplace_back(data.Id, *data.AssetBundleFile);
        return;
    }
    if (_showDebugLogs)
        engine::Debug::LogError(
            "[AnimationLoader] ✗ No ResourceId or AssetBundleFile available for animation ID: " + data.Id);
    MarkFailed(data.Id);
    ++_loadedCount;
}

void AnimationLoader::MarkFailed(const std::string& id) {
    _hasFailed = true;
    if (std::find(_failedAnimationIds.begin(), _failedAnimationIds.end(), id) == _failedAnimationIds.end())
        _failedAnimationIds.push_back(id);
}

std::string AnimationLoader::FailedIdList() const {
    return fmt::format("{}", fmt::join(_failedAnimationIds, ", "));
}

void AnimationLoader::Finish(const Progress& progress) {
    // Counted first, so the share includes the file just finished. With three animations, one of
    // them from the hub, the first fetched file reports 2/3 and the second 1.
    ++_loadedCount;
    if (progress && _loadCount > 0)
        progress(static_cast<float>(_loadedCount) / static_cast<float>(_loadCount));
}

engine::Task<void> AnimationLoader::Load(Progress progress) {
    // Keeps the loader alive across the wait even if the caller drops it. This requires that a
    // shared_ptr already owns the loader.
    const auto self = shared_from_this();
    const auto waiting = std::move(assetBundleFiles);
    assetBundleFiles.clear();
    for (const auto& [id, file] : waiting) {
        try {
            // The captures are copies because the callback may run after this loop and its list
            // are gone.
            LiveAssetLoader::LoadAsset(file,
                                       [self, id, file, progress](std::shared_ptr<engine::Asset> asset) {
                                           self->OnAssetLoaded(id, file, asset, progress);
                                       });
        } catch (const std::exception& error) {
            // A request that throws is failed and counted here, so the remaining files are still
            // requested.
            MarkFailed(id);
            engine::Debug::LogError("[AnimationLoader] Exception calling LoadAsset for animation ID: " + id +
                                    ", file: " + file.Name + ", error: " + error.what());
            Finish(progress);
        }
    }
    // Callbacks may already have run inside the loop, in which case there is nothing to wait for.
    if (_loadedCount < _loadCount)
        co_await engine::WaitUntil([self] { return self->_loadedCount >= self->_loadCount; });
}

void AnimationLoader::OnAssetLoaded(const std::string& id, const LiveContent::AssetReference& file,
                                    const std::shared_ptr<engine::Asset>& asset, const Progress& progress) {
    try {
        if (!asset) {
            MarkFailed(id);
            engine::Debug::LogError("[AnimationLoader] Failed to load AssetBundleFile for animation ID: " +
                                    id + ", file: " + file.Name);
            Finish(progress);
            return;
        }
        auto clip = std::dynamic_pointer_cast<AnimationClipAsset>(asset);
        if (!clip) {
            if (_showDebugLogs)
                engine::Debug::LogError("[AnimationLoader] AssetBundleFile " + file.Name +
                                        " for animation ID: " + id + " is a " + asset->GetTypeName() +
                                        ", not an animation clip");
            Finish(progress);
            return;
        }
        if (_showDebugLogs)
            engine::Debug::Log("[AnimationLoader] ✓ Successfully loaded AssetBundleFile: " + file.Name +
                               " for animation ID: " + id);
        // Stored before Finish, so a progress callback can already get this clip.
        cache[id] = std::move(clip);
        Finish(progress);
    } catch (const std::exception& error) {
        MarkFailed(id);
        engine::Debug::LogError("[AnimationLoader] Exception in LoadAsset callback for animation ID: " + id +
                                ", file: " + file.Name + ", error: " + error.what());
        Finish(progress);
    }
}

std::shared_ptr<AnimationClipAsset> AnimationLoader::Get(const std::string& id) const {
    const auto found = cache.find(id);
    return found == cache.end() ? nullptr : found->second;
}

}  // namespace MatchFlow
