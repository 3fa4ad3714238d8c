/*
 * Maps a rarity to an array position and picks the sprite there.
 */
#include "screens/UI/Common/RaritySprites.h"

#include <algorithm>

namespace Screens {

int32_t RaritySprites::IndexOf(LiveContent::Rarity rarity) {
    // Rarity values 0 and 1 both give index 0, and 3 gives 2.
    return std::max(static_cast<int32_t>(rarity) - 1, 0);
}

std::shared_ptr<engine::Sprite> RaritySprites::Pick(
    const std::vector<std::shared_ptr<engine::Sprite>>& sprites, LiveContent::Rarity rarity) {
    const auto index = static_cast<size_t>(IndexOf(rarity));
    return index < sprites.size() ? sprites[index] : nullptr;
}

}  // namespace Screens
