/*
 * Loads one camera shot's id, speed factor, duration and delay after the base fields.
 */
#include "profile/Config/VCamItem.h"

namespace LiveContent {

void VCamItem::FromJson(const engine::JsonReader& reader) {
    BaseModel::FromJson(reader);
    reader.Read("id", Id);
    reader.Read("speedFactor", SpeedFactor);
    reader.Read("duration", Duration);
    reader.Read("delay", Delay);
}

}  // namespace LiveContent
