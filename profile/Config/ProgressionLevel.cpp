/*
 * Loads a level's required points and reward ids, and looks the rewards up in the registry on each
 * call.
 */
#include "profile/Config/ProgressionLevel.h"

#include "profile/Config/ModelJson.h"
#include "profile/Config/ModelReference.h"
#include "profile/Config/ReferenceCheck.h"

namespace LiveContent {

// Slots match RewardsIds one to one, so an unresolved reward is a null element callers must
// expect.
std::vector<std::shared_ptr<const LiveContent::ResourceItem>> ProgressionLevel::Rewards() const {
    return ModelReference::ResolveAll<LiveContent::ResourceItem>(RewardsIds);
}

void ProgressionLevel::FromJson(const engine::JsonReader& reader) {
    BaseModel::FromJson(reader);
    reader.Read("requiredPoints", RequiredPoints);
    ModelJson::ReadReferences(reader, "Rewards", RewardsIds);
}

void ProgressionLevel::CheckReferences(ReferenceCheck& check) const {
    check.List<LiveContent::ResourceItem>("Rewards", RewardsIds);
}

}  // namespace LiveContent
