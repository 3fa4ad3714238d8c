/*
 * Loads a pass level's point requirement and two reward ids, and turns an id into a resource item
 * only when its accessor is called.
 */
#include "profile/Config/PassLevel.h"

#include "profile/Config/ModelJson.h"
#include "profile/Config/ModelReference.h"
#include "profile/Config/ReferenceCheck.h"

namespace LiveContent {

std::shared_ptr<const LiveContent::ResourceItem> PassLevel::FreeReward() const {
    return ModelReference::Resolve<LiveContent::ResourceItem>(FreeRewardId);
}

std::shared_ptr<const LiveContent::ResourceItem> PassLevel::PremiumReward() const {
    return ModelReference::Resolve<LiveContent::ResourceItem>(PremiumRewardId);
}

// The ids sit under prefixed keys: "FreeReward" is read from "refFreeReward".
void PassLevel::FromJson(const engine::JsonReader& reader) {
    BaseModel::FromJson(reader);
    reader.Read("requiredPoints", RequiredPoints);
    ModelJson::ReadReference(reader, "FreeReward", FreeRewardId);
    ModelJson::ReadReference(reader, "PremiumReward", PremiumRewardId);
}

// Single skips an empty id, so a level without one of the rewards gives no warning.
void PassLevel::CheckReferences(ReferenceCheck& check) const {
    check.Single<LiveContent::ResourceItem>("FreeReward", FreeRewardId);
    check.Single<LiveContent::ResourceItem>("PremiumReward", PremiumRewardId);
}

}  // namespace LiveContent
