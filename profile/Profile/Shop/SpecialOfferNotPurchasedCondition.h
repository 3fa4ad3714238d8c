#pragma once

#include <memory>

#include "profile/Config/SpecialOffer.h"
#include "profile/Sorvane/Profile/ProfileTaskCondition.h"

// Satisfied while the current profile's shop has not granted the offer.
class SpecialOfferNotPurchasedCondition : public Sorvane::Profile::ProfileTaskCondition {
public:
    explicit SpecialOfferNotPurchasedCondition(std::shared_ptr<const LiveContent::SpecialOffer> offer)
        : Offer(std::move(offer)) {}

    bool Satisfied() const override;

    std::shared_ptr<const LiveContent::SpecialOffer> Offer;
};
