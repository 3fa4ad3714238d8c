/*
 * Holds the widgets and the current offer of a single gem pack; Setup stores the offer and writes
 * it into them.
 */
#pragma once

#include <memory>

#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/UI/Image.h"
#include "platform/UI/Text.h"
#include "profile/Config/GemOffer.h"
#include "screens/UI/Common/SpriteRequest.h"

namespace Screens {

// A gem pack: title, icon, amount and bonus.
class GemOfferView : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Text> _title;
    engine::Ref<engine::ui::Text> _gemAmount;
    engine::Ref<engine::ui::Text> _bonusAmount;
    engine::Ref<engine::ui::Image> _icon;

    // Read-only here; null until Setup is given an offer.
    std::shared_ptr<const LiveContent::GemOffer> Offer;

    void Setup(std::shared_ptr<const LiveContent::GemOffer> offer);

private:
    // A member rather than a local of Setup, so it lasts as long as the view.
    SpriteRequest _iconRequest;
};

}  // namespace Screens
