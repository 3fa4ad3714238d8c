#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Events/Event.h"
#include "platform/Serialization/JsonReader.h"
#include "platform/Serialization/JsonWriter.h"
#include "profile/Config/SpecialOffer.h"
#include "profile/Profile/Shop/FreeOfferState.h"
#include "profile/Profile/Shop/OfferState.h"
#include "profile/Sorvane/Profile/ProfileListWrapper.h"
#include "profile/Sorvane/Profile/ProfileSection.h"

class Profile;
class LocalResourceItem;

// How often each coin, gem and special offer was granted, and the claim cycle of each free offer. The badge
// "shop/free_offer/" + offer id shows the claims left in the current cycle.
class ShopSection final : public Sorvane::Profile::ProfileSection<Profile> {
public:
    class BuyCoinOfferTask;
    class BuyGemOfferTask;
    class BuySpecialOfferTask;
    class ClaimFreeOfferTask;

    using ItemList = std::vector<LocalResourceItem>;

    ShopSection() = default;
    // The id views refer to this section's own lists.
    ShopSection(const ShopSection&) = delete;
    ShopSection& operator=(const ShopSection&) = delete;

    static inline engine::Event<const std::shared_ptr<const LiveContent::SpecialOffer>&>
        OnSpecialOfferPurchased;

    // Builds the id views; nothing else.
    void Initialize() override;

    std::shared_ptr<OfferState> TryGetOfferState(const std::string& id);
    bool HasPurchasedSpecialOffer(const std::string& id);
    // The offer's state, made when missing, with its claims reset when a new cycle has begun; refreshes the
    // badge. In memory only. Null (logged) when no live free offer has the id.
    std::shared_ptr<FreeOfferState> TryGetFreeOfferState(const std::string& id);
    // Claims are left in the current cycle; false for an id no live free offer has.
    bool IsFreeOfferAvailable(const std::string& id);

    std::shared_ptr<BuyCoinOfferTask> BuyCoinOffer(const std::string& offerId);
    std::shared_ptr<BuyGemOfferTask> BuyGemOffer(const std::string& offerId);
    // entrySurface labels the screen that opened the offer ("level_pass" for the pass screen).
    std::shared_ptr<BuySpecialOfferTask> BuySpecialOffer(const std::string& offerId,
                                                         const std::string& entrySurface);
    std::shared_ptr<ClaimFreeOfferTask> ClaimFreeOffer(const std::string& offerId);

    void FromJson(const engine::JsonReader& reader);
    void ToJson(engine::JsonWriter& writer) const;

    bool IsPaidUser = false;
    float TotalIapDollars = 0;

private:
    std::shared_ptr<ShopSection> Self();
    Sorvane::Profile::ProfileListWrapper<OfferState>& OfferStates();
    Sorvane::Profile::ProfileListWrapper<FreeOfferState>& FreeOfferStates();
    // One more grant of a coin, gem or special offer.
    void CountGrant(const std::string& offerId);

    std::vector<std::shared_ptr<OfferState>> _offerStates;
    std::vector<std::shared_ptr<FreeOfferState>> _freeOfferStates;
    std::unique_ptr<Sorvane::Profile::ProfileListWrapper<OfferState>> _offerStatesView;
    std::unique_ptr<Sorvane::Profile::ProfileListWrapper<FreeOfferState>> _freeOfferStatesView;
};
