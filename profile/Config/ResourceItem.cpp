/*
 * Loads one reward or price item.
 */
#include "profile/Config/ResourceItem.h"

#include "profile/Config/ModelJson.h"

namespace LiveContent {

void ResourceItem::FromJson(const engine::JsonReader& reader) {
    BaseModel::FromJson(reader);
    reader.Read("id", Id);
    reader.Read("amount", Amount);
    // A value such as 4, which no enumerator names, warns and leaves Type unchanged.
    ModelJson::ReadEnum(reader, "type", "ResourceType", Type);
}

}  // namespace LiveContent
