#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "profile/Config/BaseModel.h"
#include "profile/Config/ResourceItem.h"

namespace LiveContent {

// One level of a progression track.
class ProgressionLevel : public BaseModel {
public:
    int32_t RequiredPoints = 0;
    // Service ids of the referenced records, resolved anew on every read.
    std::vector<std::string> RewardsIds;

    std::vector<std::shared_ptr<const LiveContent::ResourceItem>> Rewards() const;

    void FromJson(const engine::JsonReader& reader) override;
    void CheckReferences(ReferenceCheck& check) const override;
};

}  // namespace LiveContent
