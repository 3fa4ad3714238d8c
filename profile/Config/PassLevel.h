#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "profile/Config/BaseModel.h"
#include "profile/Config/ResourceItem.h"

namespace LiveContent {

// One career-pass level; either reward may be absent.
class PassLevel : public BaseModel {
public:
    int32_t RequiredPoints = 0;
    // Service ids of the referenced records, resolved anew on every read.
    std::string FreeRewardId;
    std::string PremiumRewardId;

    std::shared_ptr<const LiveContent::ResourceItem> FreeReward() const;
    std::shared_ptr<const LiveContent::ResourceItem> PremiumReward() const;

    void FromJson(const engine::JsonReader& reader) override;
    void CheckReferences(ReferenceCheck& check) const override;
};

}  // namespace LiveContent
