/*
 * Reads a named list of dancers as service ids and looks the dancers up on request. The list can
 * be loaded before its dancers, and CheckReferences passes the same ids on for checking.
 */
#include "profile/Config/DancerList.h"

#include "profile/Config/ModelJson.h"
#include "profile/Config/ModelReference.h"
#include "profile/Config/ReferenceCheck.h"

namespace LiveContent {

std::vector<std::shared_ptr<const LiveContent::Dancer>> DancerList::Dancers() const {
    return ModelReference::ResolveAll<LiveContent::Dancer>(DancersIds);
}

void DancerList::FromJson(const engine::JsonReader& reader) {
    BaseModel::FromJson(reader);
    reader.Read("id", Id);
    ModelJson::ReadReferences(reader, "Dancers", DancersIds);
}

void DancerList::CheckReferences(ReferenceCheck& check) const {
    check.List<LiveContent::Dancer>("Dancers", DancersIds);
}

}  // namespace LiveContent
