#pragma once

#include <optional>

#include "platform/UI/Image.h"
#include "profile/Config/AssetReference.h"
#include "screens/UI/Common/SpriteRequest.h"

namespace Screens {

// An offer's icon, downloaded from live content. Shop icons are shown large, so a readable texture keeps
// every mipmap level whatever the device's quality limit.
class OfferIcon final {
public:
    // Nothing for an offer without an icon.
    static void Load(const std::optional<LiveContent::AssetReference>& icon, SpriteRequest& request,
                     engine::ui::Image* target);
};

}  // namespace Screens
