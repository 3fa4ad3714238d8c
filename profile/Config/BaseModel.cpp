/*
 * Reads the service id shared by all records; by default reports no references.
 */
#include "profile/Config/BaseModel.h"

namespace LiveContent {

void BaseModel::FromJson(const engine::JsonReader& reader) {
    reader.Read(ServiceIdKey, ServiceId);
}

void BaseModel::CheckReferences(ReferenceCheck&) const {}

}  // namespace LiveContent
