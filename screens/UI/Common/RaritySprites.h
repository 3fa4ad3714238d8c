#pragma once

#include <memory>
#include <vector>

#include "platform/Rendering/Sprite.h"
#include "profile/Config/Rarity.h"

namespace Screens {

// Pictures and states kept per dancer rarity, Common first. Live content lists no dancer of rarity None;
// should one come, it takes the Common entry rather than none.
class RaritySprites final {
public:
    // Rarity - 1, at least 0.
    static int32_t IndexOf(LiveContent::Rarity rarity);
    // The rarity's sprite; null when the array has none at its index.
    static std::shared_ptr<engine::Sprite> Pick(const std::vector<std::shared_ptr<engine::Sprite>>& sprites,
                                                LiveContent::Rarity rarity);
};

}  // namespace Screens
