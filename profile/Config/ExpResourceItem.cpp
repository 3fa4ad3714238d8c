/*
 * Reads an experience item entirely through ResourceItem, adding no member of its own.
 */
#include "profile/Config/ExpResourceItem.h"

#include "profile/Config/ModelJson.h"

namespace LiveContent {

void ExpResourceItem::FromJson(const engine::JsonReader& reader) {
    ResourceItem::FromJson(reader);
}

}  // namespace LiveContent
