/*
 * Adds an avatar to a resource item: the JSON supplies only its id, and the record is looked up
 * when asked for.
 */
#include "profile/Config/AvatarResourceItem.h"

#include "profile/Config/ModelJson.h"
#include "profile/Config/ModelReference.h"
#include "profile/Config/ReferenceCheck.h"

namespace LiveContent {

std::shared_ptr<const LiveContent::Avatar> AvatarResourceItem::Avatar() const {
    // The type is written with its namespace because inside this class the plain name means this
    // method.
    return ModelReference::Resolve<LiveContent::Avatar>(AvatarId);
}

void AvatarResourceItem::FromJson(const engine::JsonReader& reader) {
    // The base reads its own fields from the same object first.
    ResourceItem::FromJson(reader);
    ModelJson::ReadReference(reader, "Avatar", AvatarId);
}

void AvatarResourceItem::CheckReferences(ReferenceCheck& check) const {
    ResourceItem::CheckReferences(check);
    check.Single<LiveContent::Avatar>("Avatar", AvatarId);
}

}  // namespace LiveContent
