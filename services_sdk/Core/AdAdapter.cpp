/*
 * Forwards an adapter's questions about the current show and the ad settings to KelQTX::Ads,
 * storing nothing itself.
 */
#include "services_sdk/Core/AdAdapter.h"

#include "services_sdk/Ad/AdShowContext.h"
#include "services_sdk/Core/KelQTXAds.h"

namespace QTX {

std::shared_ptr<AdShowContext> AdAdapter::context() const {
    return KelQTX::Ads::context();
}

const AdModuleConfig& AdAdapter::moduleConfig() const {
    return KelQTX::Ads::moduleConfig();
}

std::shared_ptr<const QTXDictionary> AdAdapter::userData() const {
    // Fetched once, so the null test and the read concern the same show.
    const auto current = KelQTX::Ads::context();
    return current ? current->userData : nullptr;
}

}  // namespace QTX
