/*
 * Extends a resource item with a reference to one frame, kept as an id and looked up when asked
 * for.
 */
#include "profile/Config/FrameResourceItem.h"

#include "profile/Config/ModelJson.h"
#include "profile/Config/ModelReference.h"
#include "profile/Config/ReferenceCheck.h"

namespace LiveContent {

// The return type needs its namespace: inside this class the plain name Frame means this method,
// not the record type.
std::shared_ptr<const LiveContent::Frame> FrameResourceItem::Frame() const {
    return ModelReference::Resolve<LiveContent::Frame>(FrameId);
}

void FrameResourceItem::FromJson(const engine::JsonReader& reader) {
    ResourceItem::FromJson(reader);
    ModelJson::ReadReference(reader, "Frame", FrameId);
}

void FrameResourceItem::CheckReferences(ReferenceCheck& check) const {
    ResourceItem::CheckReferences(check);
    check.Single<LiveContent::Frame>("Frame", FrameId);
}

}  // namespace LiveContent
