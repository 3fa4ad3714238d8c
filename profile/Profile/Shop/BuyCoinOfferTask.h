#pragma once

#include <memory>
#include <string>

#include "profile/Config/CoinOffer.h"
#include "profile/Profile/Shop/ShopSection.h"
#include "profile/Sorvane/Profile/ProfileTask.h"

// Exchanges the offer's gems for its coins (the bonus is shown only). The offer must exist and its gems be
// held.
class ShopSection::BuyCoinOfferTask final
    : public Sorvane::Profile::ProfileTask<::Profile, ShopSection, ShopSection::ItemList> {
public:
    BuyCoinOfferTask(std::shared_ptr<ShopSection> section, const std::string& offerId);

    std::shared_ptr<const LiveContent::CoinOffer> Offer;

protected:
    ItemList ProceedInternal() override;
};
