/*
 * Loads a shop offer's id; SpecialOffer runs this before reading its rewards.
 */
#include "profile/Config/ShopOffer.h"

namespace LiveContent {

void ShopOffer::FromJson(const engine::JsonReader& reader) {
    BaseModel::FromJson(reader);
    reader.Read("id", Id);
}

}  // namespace LiveContent
