/*
 * Reads the remote-configuration settings and loads the embedded defaults lazily, when EmbedAsset
 * is first called.
 */
#include "services_sdk/Core/RemoteConfigConfig.h"

#include "platform/Assets/Resources.h"
#include "services_sdk/Internal/QTXDebug.h"

namespace QTX {

std::shared_ptr<EmbedRemoteConfigAsset> RemoteConfigConfig::EmbedAsset() {
    if (embedRemoteConfig || _triedLoad || embedRemoteConfigPath.empty()) return embedRemoteConfig;
    // Set before the load, so a missing resource is looked up and logged once, not on each call.
    _triedLoad = true;
    embedRemoteConfig = engine::Resources::Load<EmbedRemoteConfigAsset>(embedRemoteConfigPath);
    if (!embedRemoteConfig)
        QTXDebug::LogWarning("[RemoteConfig] Embedded remote config not found: " + embedRemoteConfigPath);
    return embedRemoteConfig;
}

void RemoteConfigConfig::FromJson(const engine::JsonReader& reader) {
    reader.Read("firstFetchTimeOutInSeconds", firstFetchTimeOutInSeconds);
    reader.Read("defaultTimeOutInSeconds", defaultTimeOutInSeconds);
    if (reader.Read("embedRemoteConfig", embedRemoteConfigPath)) {
        // A newly read path drops the asset held so far and allows one more load.
        embedRemoteConfig.reset();
        _triedLoad = false;
    }
}

}  // namespace QTX
