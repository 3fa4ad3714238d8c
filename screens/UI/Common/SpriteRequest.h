#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/Core/Ref.h"
#include "platform/Rendering/Sprite.h"

namespace Screens {

// Pictures from the hubs may arrive frames later. Each request made through one of these supersedes the
// ones before it, so a late answer to an older request never covers a newer picture, and an answer for a
// target that is gone is dropped.
class SpriteRequest final {
public:
    using Callback = std::function<void(std::shared_ptr<engine::Sprite>)>;

    // A callback that puts the sprite on the target (an image or a shaped image) while this is the
    // latest request.
    template <typename TTarget>
    Callback For(TTarget* target) {
        const int32_t request = ++*_latest;
        return [latest = _latest, request,
                handle = engine::Ref<TTarget>(target)](std::shared_ptr<engine::Sprite> sprite) {
            if (*latest != request || !handle) return;
            handle->setSprite(std::move(sprite));
        };
    }

private:
    // Shared with the callbacks, which may outlive the owner.
    std::shared_ptr<int32_t> _latest = std::make_shared<int32_t>(0);
};

}  // namespace Screens
