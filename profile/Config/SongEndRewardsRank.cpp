/*
 * Loads the reward ids of one final rank and resolves them to resource items on request.
 */
#include "profile/Config/SongEndRewardsRank.h"

#include "profile/Config/ModelJson.h"
#include "profile/Config/ModelReference.h"
#include "profile/Config/ReferenceCheck.h"

namespace LiveContent {

// An id listed twice gives two elements, and an unresolved one gives null, so the size equals that
// of RewardsIds.
std::vector<std::shared_ptr<const LiveContent::ResourceItem>> SongEndRewardsRank::Rewards() const {
    return ModelReference::ResolveAll<LiveContent::ResourceItem>(RewardsIds);
}

void SongEndRewardsRank::FromJson(const engine::JsonReader& reader) {
    BaseModel::FromJson(reader);
    ModelJson::ReadReferences(reader, "Rewards", RewardsIds);
}

void SongEndRewardsRank::CheckReferences(ReferenceCheck& check) const {
    check.List<LiveContent::ResourceItem>("Rewards", RewardsIds);
}

}  // namespace LiveContent
