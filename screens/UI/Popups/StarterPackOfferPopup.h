#pragma once

#include <memory>
#include <vector>

#include "platform/Core/Ref.h"
#include "platform/Rendering/Sprite.h"
#include "platform/UI/Image.h"
#include "profile/AssetHubs/DancerHub.h"
#include "profile/Config/SpecialOffer.h"
#include "screens/UI/Common/DancerNameView.h"
#include "screens/UI/Common/ResourceItemViewList.h"
#include "screens/UI/Common/SpriteRequest.h"
#include "view_framework/UI/KView/KViewBaseView.h"

namespace Screens {

// The popup "StarterPackOfferPopup": one special offer around its dancer, with every reward listed by
// rarity. Its view data is the offer record itself.
class StarterPackOfferPopup : public Keltonar::Vantrel::KViewBaseView {
public:
    static constexpr const char* ViewId = "StarterPackOfferPopup";

    engine::Ref<engine::ui::Image> _bg;
    std::vector<std::shared_ptr<engine::Sprite>> _bgSpritesByRarity;
    engine::Ref<engine::ui::Image> _dancerImage;
    engine::Ref<DancerNameView> _dancerNameView;
    std::shared_ptr<DancerHub> _dancerHub;
    engine::Ref<ResourceItemViewList> _otherRewards;

    const std::shared_ptr<const LiveContent::SpecialOffer>& offer() const { return _offer; }

    engine::Task<> Setup(std::shared_ptr<Keltonar::Vantrel::KViewDetail> detail) override;

private:
    std::shared_ptr<const LiveContent::SpecialOffer> _offer;
    SpriteRequest _imageRequest;
};

}  // namespace Screens
