/*
 * Reads a frame's own fields and the ids of the resource items that make up its unlock cost. The
 * ids stay plain strings until UnlockCost() resolves them, so a frame can be read before its cost
 * items.
 */
#include "profile/Config/Frame.h"

#include "profile/Config/ModelJson.h"
#include "profile/Config/ModelReference.h"
#include "profile/Config/ReferenceCheck.h"

namespace LiveContent {

std::vector<std::shared_ptr<const LiveContent::ResourceItem>> Frame::UnlockCost() const {
    return ModelReference::ResolveAll<LiveContent::ResourceItem>(UnlockCostIds);
}

void Frame::FromJson(const engine::JsonReader& reader) {
    BaseModel::FromJson(reader);
    reader.Read("id", Id);
    reader.Read("name", Name);
    reader.Read("resourceId", ResourceId);
    reader.Read("image", Image);
    ModelJson::ReadReferences(reader, "UnlockCost", UnlockCostIds);
}

void Frame::CheckReferences(ReferenceCheck& check) const {
    check.List<LiveContent::ResourceItem>("UnlockCost", UnlockCostIds);
}

}  // namespace LiveContent
