#include "profile/Config/BotName.h"

#include "profile/Config/ModelJson.h"

namespace LiveContent {

void BotName::FromJson(const engine::JsonReader& reader) {
    BaseModel::FromJson(reader);
    reader.Read("name", Name);
}

}  // namespace LiveContent
