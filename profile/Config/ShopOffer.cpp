#include "profile/Config/ShopOffer.h"

#include "profile/Config/ModelJson.h"

namespace LiveContent {

void ShopOffer::FromJson(const engine::JsonReader& reader) {
    BaseModel::FromJson(reader);
    reader.Read("id", Id);
}

}  // namespace LiveContent
