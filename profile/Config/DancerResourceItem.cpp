/*
 * Reads a resource item that unlocks a dancer, and resolves that dancer by service id on request.
 */
#include "profile/Config/DancerResourceItem.h"

#include "profile/Config/ModelJson.h"
#include "profile/Config/ModelReference.h"
#include "profile/Config/ReferenceCheck.h"

namespace LiveContent {

std::shared_ptr<const LiveContent::Dancer> DancerResourceItem::Dancer() const {
    return ModelReference::Resolve<LiveContent::Dancer>(DancerId);
}

void DancerResourceItem::FromJson(const engine::JsonReader& reader) {
    ResourceItem::FromJson(reader);
    ModelJson::ReadReference(reader, "Dancer", DancerId);
}

void DancerResourceItem::CheckReferences(ReferenceCheck& check) const {
    // The base part comes first in both overrides, so whatever ResourceItem reads or reports is
    // kept.
    ResourceItem::CheckReferences(check);
    check.Single<LiveContent::Dancer>("Dancer", DancerId);
}

}  // namespace LiveContent
