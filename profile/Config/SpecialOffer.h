#pragma once

#include <memory>
#include <string>
#include <vector>

#include "profile/Config/ResourceItem.h"
#include "profile/Config/ShopOffer.h"

namespace LiveContent {

// A bundle of items.
class SpecialOffer : public ShopOffer {
public:
    // Service ids of the referenced records, resolved anew on every read.
    std::vector<std::string> RewardsIds;

    std::vector<std::shared_ptr<const LiveContent::ResourceItem>> Rewards() const;

    void FromJson(const engine::JsonReader& reader) override;
    void CheckReferences(ReferenceCheck& check) const override;
};

}  // namespace LiveContent
