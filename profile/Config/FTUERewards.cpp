/*
 * Loads a record's reward ids from JSON and turns them into reward records on request. Reading
 * stores ids alone, so the order in which records are read does not matter.
 */
#include "profile/Config/FTUERewards.h"

#include "profile/Config/ModelJson.h"
#include "profile/Config/ModelReference.h"
#include "profile/Config/ReferenceCheck.h"

namespace LiveContent {

std::vector<std::shared_ptr<const LiveContent::SongEndRewardsRank>> FTUERewards::Rewards() const {
    return ModelReference::ResolveAll<LiveContent::SongEndRewardsRank>(RewardsIds);
}

void FTUERewards::FromJson(const engine::JsonReader& reader) {
    BaseModel::FromJson(reader);
    ModelJson::ReadReferences(reader, "Rewards", RewardsIds);
}

// Names the same type that Rewards() resolves to; the two must change together.
void FTUERewards::CheckReferences(ReferenceCheck& check) const {
    check.List<LiveContent::SongEndRewardsRank>("Rewards", RewardsIds);
}

}  // namespace LiveContent
