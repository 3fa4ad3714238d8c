#pragma once

#include <memory>
#include <string>

#include "platform/Async/Task.h"
#include "profile/Config/SpecialOffer.h"
#include "profile/Profile/Shop/ShopSection.h"
#include "profile/Sorvane/Profile/AsyncProfileTask.h"

// Grants a bundle once: the offer must exist and not have been granted before.
class ShopSection::BuySpecialOfferTask final
    : public Sorvane::Profile::AsyncProfileTask<::Profile, ShopSection, ShopSection::ItemList> {
public:
    BuySpecialOfferTask(std::shared_ptr<ShopSection> section, const std::string& offerId,
                        std::string entrySurface);

    std::shared_ptr<const LiveContent::SpecialOffer> Offer;
    // The label of the screen that opened the offer.
    std::string EntrySurface;

protected:
    engine::Task<ItemList> ProceedInternal() override;
};
