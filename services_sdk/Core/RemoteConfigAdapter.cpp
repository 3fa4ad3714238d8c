/*
 * The caller gets its own copy, so an embedded asset loaded through it is not remembered in the
 * configuration asset.
 */
#include "services_sdk/Core/RemoteConfigAdapter.h"

#include "services_sdk/Core/ConfigAsset.h"
#include "services_sdk/Core/KelQTX.h"

namespace QTX {

RemoteConfigConfig RemoteConfigAdapter::moduleConfig() const {
    const auto config = KelQTX::Config();
    return config ? config->remoteConfig : RemoteConfigConfig{};
}

}  // namespace QTX
