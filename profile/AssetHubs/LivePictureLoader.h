#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Async/Task.h"
#include "platform/Rendering/Sprite.h"
#include "profile/Config/AssetReference.h"

// The live-content client's picture download: a picture authored in live content arrives on a later frame
// through its callback, null when the client has none for the asset. The pictures the client can deliver
// are registered by asset id (the host from its content, tests directly).
class LivePictureLoader final {
public:
    using Callback = std::function<void(std::shared_ptr<engine::Sprite>)>;

    static void Register(const std::string& assetId, std::shared_ptr<engine::Sprite> picture);
    // Forgets the pictures and the request log.
    static void Clear();

    // Answers on the next frame with the picture registered for the asset's id at that time. Every call is
    // a download of its own; nothing is cached here.
    static void LoadSprite(const LiveContent::AssetReference& asset, Callback onLoaded);

    // The asset ids asked for, in order.
    static const std::vector<std::string>& Requests() { return _requests; }

private:
    static engine::Task<void> Deliver(std::string assetId, Callback onLoaded);

    static inline std::unordered_map<std::string, std::shared_ptr<engine::Sprite>> _pictures;
    static inline std::vector<std::string> _requests;
};
