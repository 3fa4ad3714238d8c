#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Assets/Asset.h"
#include "platform/Async/Task.h"
#include "profile/Config/AssetReference.h"

// The live-content client's asset-file download (dance animation files and the like): the asset arrives on
// a later frame through its callback, on the main thread, null when the client has none for the file. The
// files the client can deliver are registered by file id (the host from its data, tests directly); a delay
// and a refusal to issue requests can be set, as the real service may be slow or unreachable.
class LiveAssetLoader final {
public:
    using Callback = std::function<void(std::shared_ptr<engine::Asset>)>;

    static void Register(const std::string& fileId, std::shared_ptr<engine::Asset> asset);
    // Seconds of game time before each answer; at least one frame passes in any case.
    static void SetDelay(double seconds) { _delay = seconds; }
    // While set, LoadAsset throws std::runtime_error with this message instead of issuing a request.
    static void SetRequestFailure(std::optional<std::string> message) {
        _requestFailure = std::move(message);
    }
    // Forgets the files, the settings and the request log.
    static void Clear();

    // Answers with the asset registered for the file's id when the answer is due. Every call is a download
    // of its own; nothing is cached here.
    static void LoadAsset(const LiveContent::AssetReference& file, Callback onLoaded);

    // The file ids asked for, in order.
    static const std::vector<std::string>& Requests() { return _requests; }

private:
    static engine::Task<void> Deliver(std::string fileId, Callback onLoaded);

    static inline std::unordered_map<std::string, std::shared_ptr<engine::Asset>> _assets;
    static inline std::vector<std::string> _requests;
    static inline double _delay = 0;
    static inline std::optional<std::string> _requestFailure;
};
