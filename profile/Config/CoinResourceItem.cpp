/*
 * Reads a coin amount through ResourceItem alone, with no keys added.
 */
#include "profile/Config/CoinResourceItem.h"

#include "profile/Config/ModelJson.h"

namespace LiveContent {

void CoinResourceItem::FromJson(const engine::JsonReader& reader) {
    ResourceItem::FromJson(reader);
}

}  // namespace LiveContent
