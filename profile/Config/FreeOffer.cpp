/*
 * Adds claim limits and one referenced item to what ShopOffer reads.
 */
#include "profile/Config/FreeOffer.h"

#include "profile/Config/ModelJson.h"
#include "profile/Config/ModelReference.h"
#include "profile/Config/ReferenceCheck.h"

namespace LiveContent {

// Looks up by the base type ResourceItem, so one offer field can name different kinds of item.
std::shared_ptr<const LiveContent::ResourceItem> FreeOffer::Item() const {
    return ModelReference::Resolve<LiveContent::ResourceItem>(ItemId);
}

void FreeOffer::FromJson(const engine::JsonReader& reader) {
    ShopOffer::FromJson(reader);
    reader.Read("resetAfterHours", ResetAfterHours);
    reader.Read("maxCount", MaxCount);
    reader.Read("adsCount", AdsCount);
    ModelJson::ReadReference(reader, "Item", ItemId);
}

// This override replaces the one in ShopOffer, so the base call is what keeps the base class's own
// check running.
void FreeOffer::CheckReferences(ReferenceCheck& check) const {
    ShopOffer::CheckReferences(check);
    check.Single<LiveContent::ResourceItem>("Item", ItemId);
}

}  // namespace LiveContent
