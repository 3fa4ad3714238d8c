/*
 * Declares a component that takes a dancer through one Setup call and holds a name label, two
 * images and the sprites, one array per image, that are kept by rarity.
 */
#pragma once

#include <memory>
#include <vector>

#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/Rendering/Sprite.h"
#include "platform/UI/Image.h"
#include "platform/UI/Text.h"
#include "profile/Config/Dancer.h"

namespace Screens {

// A dancer's name with its rarity badge and background.
class DancerNameView : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Text> _name;
    engine::Ref<engine::ui::Image> _rarityBadge;
    // The view shares ownership of these sprites, so they stay alive as long as it does.
    std::vector<std::shared_ptr<engine::Sprite>> _rarityBadgeSpritesByRarity;
    engine::Ref<engine::ui::Image> _background;
    std::vector<std::shared_ptr<engine::Sprite>> _backgroundSpritesByRarity;

    void Setup(const LiveContent::Dancer& dancer);
};

}  // namespace Screens
