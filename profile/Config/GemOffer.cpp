/*
 * Reads the shop part of the record first, then the gem pack's amounts, title and icon.
 */
#include "profile/Config/GemOffer.h"

namespace LiveContent {

void GemOffer::FromJson(const engine::JsonReader& reader) {
    ShopOffer::FromJson(reader);
    reader.Read("gemAmount", GemAmount);
    reader.Read("title", Title);
    reader.Read("icon", Icon);
    reader.Read("bonusAmount", BonusAmount);
}

}  // namespace LiveContent
