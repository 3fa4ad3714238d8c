#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "profile/Config/ResourceItem.h"
#include "profile/Config/ShopOffer.h"

namespace LiveContent {

// An item claimable a few times per cycle, the last claims behind a rewarded video.
class FreeOffer : public ShopOffer {
public:
    int32_t ResetAfterHours = 0;
    int32_t MaxCount = 0;
    int32_t AdsCount = 0;
    // Service ids of the referenced records, resolved anew on every read.
    std::string ItemId;

    std::shared_ptr<const LiveContent::ResourceItem> Item() const;

    void FromJson(const engine::JsonReader& reader) override;
    void CheckReferences(ReferenceCheck& check) const override;
};

}  // namespace LiveContent
