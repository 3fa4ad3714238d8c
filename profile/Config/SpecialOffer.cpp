/*
 * Extends the shop offer with a list of reward ids, resolved to resource items on request.
 */
#include "profile/Config/SpecialOffer.h"

#include "profile/Config/ModelJson.h"
#include "profile/Config/ModelReference.h"
#include "profile/Config/ReferenceCheck.h"

namespace LiveContent {

std::vector<std::shared_ptr<const LiveContent::ResourceItem>> SpecialOffer::Rewards() const {
    return ModelReference::ResolveAll<LiveContent::ResourceItem>(RewardsIds);
}

// The parent loader must run too, since it fills the offer's Id.
void SpecialOffer::FromJson(const engine::JsonReader& reader) {
    ShopOffer::FromJson(reader);
    ModelJson::ReadReferences(reader, "Rewards", RewardsIds);
}

void SpecialOffer::CheckReferences(ReferenceCheck& check) const {
    // ShopOffer has no override of its own, so this call reaches the inherited check.
    ShopOffer::CheckReferences(check);
    check.List<LiveContent::ResourceItem>("Rewards", RewardsIds);
}

}  // namespace LiveContent
