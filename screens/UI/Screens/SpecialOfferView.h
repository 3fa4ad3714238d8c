#pragma once

#include <memory>
#include <string>

#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/UI/Image.h"
#include "profile/AssetHubs/DancerHub.h"
#include "profile/Config/SpecialOffer.h"
#include "screens/UI/Common/ResourceItemViewList.h"
#include "screens/UI/Common/SpriteRequest.h"
#include "view_framework/UI/AppearableList/AppearableList.h"

namespace Screens {

// One special offer row of the shop: its rewards and its dancer's icon. It takes part in the shop's
// staggered appear without an animation of its own.
class SpecialOfferView : public engine::Behaviour, public Keltonar::Vantrel::AppearableList::IAppearable {
public:
    // Optional.
    engine::Ref<ResourceItemViewList> _rewards;
    engine::Ref<engine::ui::Image> _dancerIcon;
    std::shared_ptr<DancerHub> _dancerHub;

    std::shared_ptr<const LiveContent::SpecialOffer> Offer;

    void Setup(std::shared_ptr<const LiveContent::SpecialOffer> offer);
    void Play(const std::string&) override {}

private:
    SpriteRequest _iconRequest;
};

}  // namespace Screens
