/*
 * Reads the switch for event checks and loads the declarations they use.
 */
#include "services_sdk/Analytics/AnalyticQualityConfig.h"

#include "platform/Assets/Resources.h"
#include "services_sdk/Internal/QTXDebug.h"

namespace QTX {

void AnalyticQualityConfig::FromJson(const engine::JsonReader& reader) {
    reader.Read("enable", enable);
    std::string assetName;
    if (!reader.Read("qualityAsset", assetName) || assetName.empty()) return;
    // A failed load leaves the pointer null, and CheckEventQuality then returns at once even with
    // enable set.
    qualityAsset = engine::Resources::Load<AnalyticQualityAsset>(assetName);
    if (!qualityAsset) QTXDebug::LogWarning("[Analytics] Quality asset <" + assetName + "> not found");
}

}  // namespace QTX
