/*
 * Fills a key and value pair from one JSON record, after the base class has read the part common
 * to records.
 */
#include "profile/Config/DefaultProfileData.h"

namespace LiveContent {

void DefaultProfileData::FromJson(const engine::JsonReader& reader) {
    BaseModel::FromJson(reader);
    reader.Read("key", Key);
    reader.Read("value", Value);
}

}  // namespace LiveContent
