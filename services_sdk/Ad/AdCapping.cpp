/*
 * Fills the three capping times from JSON keys that match the field names exactly.
 */
#include "services_sdk/Ad/AdCapping.h"

namespace QTX {

void AdCapping::FromJson(const engine::JsonReader& reader) {
    reader.Read("sinceAppOpen", sinceAppOpen);
    reader.Read("sinceLastInterstitial", sinceLastInterstitial);
    reader.Read("sinceLastVideoReward", sinceLastVideoReward);
}

}  // namespace QTX
