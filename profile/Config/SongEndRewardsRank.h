#pragma once

#include <memory>
#include <string>
#include <vector>

#include "profile/Config/BaseModel.h"
#include "profile/Config/ResourceItem.h"

namespace LiveContent {

// The rewards of one final rank.
class SongEndRewardsRank : public BaseModel {
public:
    // Service ids of the referenced records, resolved anew on every read.
    std::vector<std::string> RewardsIds;

    std::vector<std::shared_ptr<const LiveContent::ResourceItem>> Rewards() const;

    void FromJson(const engine::JsonReader& reader) override;
    void CheckReferences(ReferenceCheck& check) const override;
};

}  // namespace LiveContent
