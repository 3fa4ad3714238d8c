#pragma once

#include <memory>
#include <string>

#include "platform/Async/Task.h"
#include "profile/Config/GemOffer.h"
#include "profile/Profile/Shop/ShopSection.h"
#include "profile/Sorvane/Profile/AsyncProfileTask.h"

// Grants the offer's gems (the bonus is shown only). The offer must exist.
class ShopSection::BuyGemOfferTask final
    : public Sorvane::Profile::AsyncProfileTask<::Profile, ShopSection, ShopSection::ItemList> {
public:
    BuyGemOfferTask(std::shared_ptr<ShopSection> section, const std::string& offerId);

    std::shared_ptr<const LiveContent::GemOffer> Offer;

protected:
    engine::Task<ItemList> ProceedInternal() override;
};
