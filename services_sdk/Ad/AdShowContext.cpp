/*
 * Builds the record of one show and writes its data fields as JSON, which AdLogic logs when the
 * show completes.
 */
#include "services_sdk/Ad/AdShowContext.h"

#include "platform/Serialization/JsonSerializer.h"
#include "services_sdk/Utils/JsonUtils.h"

namespace QTX {

AdShowContext::AdShowContext(AdType type, std::string placement, std::shared_ptr<const QTXDictionary> data,
                             float callAt)
    : adType(type), placementName(std::move(placement)), userData(std::move(data)), showCallAt(callAt) {}

void AdShowContext::ToJson(engine::JsonWriter& writer) const {
    writer.Write("adType", adType);
    writer.Write("placementName", placementName);
    // The dictionary is turned into JSON text and parsed again so that it nests as a JSON value
    // instead of a quoted string. Without user data the key is still written, as null.
    if (userData)
        writer.Write("userData",
                     engine::JsonSerializer::Parse(JsonUtils::DictionaryToJson(*userData, false, false)));
    else
        writer.Write("userData", engine::Json(nullptr));
    writer.Write("adCallback", adCallback);
    writer.Write("showCallAt", showCallAt);
    writer.Write("showFinishAt", showFinishAt);
}

std::string AdShowContext::ToJsonText() const {
    return engine::JsonSerializer::ToJson(*this, true);
}

}  // namespace QTX
