/*
 * Reads a gem item entirely through ResourceItem, adding no member of its own.
 */
#include "profile/Config/GemResourceItem.h"

#include "profile/Config/ModelJson.h"

namespace LiveContent {

void GemResourceItem::FromJson(const engine::JsonReader& reader) {
    ResourceItem::FromJson(reader);
}

}  // namespace LiveContent
