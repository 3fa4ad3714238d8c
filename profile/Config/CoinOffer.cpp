/*
 * Fills a coin offer from JSON, the fields shared by shop offers first, then its own amounts,
 * title and icon.
 */
#include "profile/Config/CoinOffer.h"

namespace LiveContent {

void CoinOffer::FromJson(const engine::JsonReader& reader) {
    ShopOffer::FromJson(reader);
    reader.Read("coinAmount", CoinAmount);
    reader.Read("gemAmount", GemAmount);
    reader.Read("title", Title);
    reader.Read("icon", Icon);
    reader.Read("bonusAmount", BonusAmount);
}

}  // namespace LiveContent
