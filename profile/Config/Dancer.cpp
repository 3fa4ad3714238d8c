/*
 * Reads a dancer and resolves its unlock cost on request from the stored service ids. Loading
 * order between dancers and resource items thus does not matter.
 */
#include "profile/Config/Dancer.h"

#include "profile/Config/ModelJson.h"
#include "profile/Config/ModelReference.h"
#include "profile/Config/ReferenceCheck.h"

namespace LiveContent {

std::vector<std::shared_ptr<const LiveContent::ResourceItem>> Dancer::UnlockCost() const {
    return ModelReference::ResolveAll<LiveContent::ResourceItem>(UnlockCostIds);
}

void Dancer::FromJson(const engine::JsonReader& reader) {
    BaseModel::FromJson(reader);
    reader.Read("name", Name);
    reader.Read("fullImage", FullImage);
    reader.Read("iconImage", IconImage);
    reader.Read("id", Id);
    // The last argument is the field Rarity, which hides the enumeration of the same name inside
    // this class.
    ModelJson::ReadEnum(reader, "rarity", "Rarity", Rarity);
    reader.Read("resourceId", ResourceId);
    ModelJson::ReadReferences(reader, "UnlockCost", UnlockCostIds);
}

void Dancer::CheckReferences(ReferenceCheck& check) const {
    check.List<LiveContent::ResourceItem>("UnlockCost", UnlockCostIds);
}

}  // namespace LiveContent
