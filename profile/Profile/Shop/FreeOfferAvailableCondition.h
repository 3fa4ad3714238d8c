#pragma once

#include <memory>

#include "profile/Config/FreeOffer.h"
#include "profile/Profile/Shop/FreeOfferState.h"
#include "profile/Sorvane/Profile/ProfileTaskCondition.h"

// Satisfied while the offer has claims left in the state's cycle (always, without a state).
class FreeOfferAvailableCondition : public Sorvane::Profile::ProfileTaskCondition {
public:
    FreeOfferAvailableCondition(std::shared_ptr<const LiveContent::FreeOffer> offer,
                                std::shared_ptr<FreeOfferState> state)
        : Offer(std::move(offer)), State(std::move(state)) {}

    bool Satisfied() const override { return !State || (Offer && State->ClaimCount < Offer->MaxCount); }

    std::shared_ptr<const LiveContent::FreeOffer> Offer;
    std::shared_ptr<FreeOfferState> State;
};
