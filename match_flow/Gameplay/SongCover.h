#pragma once

#include <functional>
#include <memory>

#include "platform/Rendering/Sprite.h"
#include "profile/Config/Song.h"

namespace MatchFlow {

// Song covers arrive from the live-content client's picture download, possibly frames later, and always
// show at full resolution, whatever the quality setting's mip-map limit.
class SongCover final {
public:
    using Callback = std::function<void(std::shared_ptr<engine::Sprite>)>;

    // Starts loading the song's cover; false, with nothing called, for a song without one. The callback
    // gets the sprite, or none when the client has no picture for it.
    static bool Load(const LiveContent::Song& song, Callback onLoaded);
    // Marks the sprite's texture, when it is still readable, to ignore the global mip-map limit.
    static void KeepFullResolution(const std::shared_ptr<engine::Sprite>& sprite);
};

}  // namespace MatchFlow
