/*
 * Loads a camera preset's two ids and its list of shot ids, and resolves the shots on request.
 */
#include "profile/Config/VCamPreset.h"

#include "profile/Config/ModelJson.h"
#include "profile/Config/ModelReference.h"
#include "profile/Config/ReferenceCheck.h"

namespace LiveContent {

// Shots come back in stored order, with null where an id names no VCamItem.
std::vector<std::shared_ptr<const LiveContent::VCamItem>> VCamPreset::Items() const {
    return ModelReference::ResolveAll<LiveContent::VCamItem>(ItemsIds);
}

void VCamPreset::FromJson(const engine::JsonReader& reader) {
    BaseModel::FromJson(reader);
    reader.Read("resourceId", ResourceId);
    reader.Read("id", Id);
    ModelJson::ReadReferences(reader, "Items", ItemsIds);
}

void VCamPreset::CheckReferences(ReferenceCheck& check) const {
    check.List<LiveContent::VCamItem>("Items", ItemsIds);
}

}  // namespace LiveContent
