/*
 * Maps the stored consent answers to and from JSON, accepting an older key for the ad answer when
 * loading but writing only the current one.
 */
#include "services_sdk/Consent/ConsentData.h"

namespace QTX {

void ConsentData::FromJson(const engine::JsonReader& reader) {
    reader.Read("att", att);
    reader.Read("consentAlreadyShown", consentAlreadyShown);
    if (!reader.Read("canRequestAds", canRequestAds)) reader.Read("canShowAds", canRequestAds);
}

void ConsentData::ToJson(engine::JsonWriter& writer) const {
    // Stored as its number, for example Allowed as 2, so renumbering Status would change what
    // saved files mean.
    writer.Write("att", static_cast<int32_t>(att));
    writer.Write("consentAlreadyShown", consentAlreadyShown);
    writer.Write("canRequestAds", canRequestAds);
}

}  // namespace QTX
