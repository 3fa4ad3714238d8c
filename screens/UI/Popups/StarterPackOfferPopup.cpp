/*
 * Fills the popup from one offer record: background, picture and name from the offer's dancer,
 * then the list of rewards. All of this happens in Setup, before the base class's setup is
 * awaited.
 */
#include "screens/UI/Popups/StarterPackOfferPopup.h"

#include "profile/Resources/LocalResourceItem.h"
#include "profile/Resources/ResourceItemExtensions.h"
#include "screens/UI/Common/RaritySprites.h"
#include "screens/UI/Common/SpecialOfferDancer.h"
#include "screens/UI/Common/ViewData.h"

namespace Screens {

engine::Task<> StarterPackOfferPopup::Setup(std::shared_ptr<Keltonar::Vantrel::KViewDetail> detail) {
    _offer = ViewData::As<LiveContent::SpecialOffer>(detail);
    if (_offer) {
        if (const auto dancer = SpecialOfferDancer::Of(*_offer)) {
            if (_bg) _bg->setSprite(RaritySprites::Pick(_bgSpritesByRarity, dancer->Rarity));
            if (_dancerHub) _dancerHub->LoadIcon(dancer, _imageRequest.For(_dancerImage.get()));
            if (_dancerNameView) _dancerNameView->Setup(*dancer);
        }
        // Local items built from the offer's rewards, leaving out null entries. Sorting reorders
        // only this vector, so the shared offer record keeps its own order.
        std::vector<LocalResourceItem> rewards;
        for (const auto& reward : _offer->Rewards()) {
            if (reward) rewards.emplace_back(*reward);
        }
        ResourceItemExtensions::SortByRarity(rewards);
        if (_otherRewards) _otherRewards->Setup(rewards, false);
    }
    co_await KViewBaseView::Setup(std::move(detail));
}

}  // namespace Screens
