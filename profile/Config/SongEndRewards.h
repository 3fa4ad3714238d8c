#pragma once

#include <memory>
#include <string>
#include <vector>

#include "profile/Config/BaseModel.h"
#include "profile/Config/SongEndRewardsRank.h"

namespace LiveContent {

// The rewards of a finished song, one entry per final rank (rank 1 first).
class SongEndRewards : public BaseModel {
public:
    // Service ids of the referenced records, resolved anew on every read.
    std::vector<std::string> RanksIds;

    std::vector<std::shared_ptr<const LiveContent::SongEndRewardsRank>> Ranks() const;

    void FromJson(const engine::JsonReader& reader) override;
    void CheckReferences(ReferenceCheck& check) const override;
};

}  // namespace LiveContent
