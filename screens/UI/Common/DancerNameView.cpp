/*
 * Shows a dancer's name and picks the badge and background sprites by rarity, each from its own
 * set, skipping whichever widget is unset.
 */
#include "screens/UI/Common/DancerNameView.h"

#include "screens/UI/Common/RaritySprites.h"

namespace Screens {

void DancerNameView::Setup(const LiveContent::Dancer& dancer) {
    if (_name) _name->setText(dancer.Name);
    if (_rarityBadge)
        _rarityBadge->setSprite(RaritySprites::Pick(_rarityBadgeSpritesByRarity, dancer.Rarity));
    if (_background) _background->setSprite(RaritySprites::Pick(_backgroundSpritesByRarity, dancer.Rarity));
}

}  // namespace Screens
