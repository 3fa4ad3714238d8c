#include "profile/Config/GemOffer.h"

#include "profile/Config/ModelJson.h"

namespace LiveContent {

void GemOffer::FromJson(const engine::JsonReader& reader) {
    ShopOffer::FromJson(reader);
    reader.Read("gemAmount", GemAmount);
    reader.Read("title", Title);
    ModelJson::ReadAsset(reader, "icon", Icon);
    reader.Read("bonusAmount", BonusAmount);
}

}  // namespace LiveContent
