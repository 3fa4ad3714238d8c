#pragma once

#include <memory>
#include <string>
#include <vector>

#include "profile/Config/BaseModel.h"
#include "profile/Config/SongEndRewardsRank.h"

namespace LiveContent {

// The rewards of the first-time tutorial song (its first entry).
class FTUERewards : public BaseModel {
public:
    // Service ids of the referenced records, resolved anew on every read.
    std::vector<std::string> RewardsIds;

    std::vector<std::shared_ptr<const LiveContent::SongEndRewardsRank>> Rewards() const;

    void FromJson(const engine::JsonReader& reader) override;
    void CheckReferences(ReferenceCheck& check) const override;
};

}  // namespace LiveContent
