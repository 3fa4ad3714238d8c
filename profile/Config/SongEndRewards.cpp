/*
 * Loads the list of rank ids for a finished song and resolves them to rank records on request.
 */
#include "profile/Config/SongEndRewards.h"

#include "profile/Config/ModelJson.h"
#include "profile/Config/ModelReference.h"
#include "profile/Config/ReferenceCheck.h"

namespace LiveContent {

// Position carries the rank: index 0 is rank 1. A broken id keeps its slot as null, so later ranks
// do not shift.
std::vector<std::shared_ptr<const LiveContent::SongEndRewardsRank>> SongEndRewards::Ranks() const {
    return ModelReference::ResolveAll<LiveContent::SongEndRewardsRank>(RanksIds);
}

void SongEndRewards::FromJson(const engine::JsonReader& reader) {
    BaseModel::FromJson(reader);
    ModelJson::ReadReferences(reader, "Ranks", RanksIds);
}

void SongEndRewards::CheckReferences(ReferenceCheck& check) const {
    check.List<LiveContent::SongEndRewardsRank>("Ranks", RanksIds);
}

}  // namespace LiveContent
