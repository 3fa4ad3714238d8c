/*
 * Fills a bot name: service id first, then nickname.
 */
#include "profile/Config/BotName.h"

namespace LiveContent {

void BotName::FromJson(const engine::JsonReader& reader) {
    BaseModel::FromJson(reader);
    reader.Read("name", Name);
}

}  // namespace LiveContent
