#pragma once

#include <memory>
#include <string>

#include "platform/Serialization/JsonReader.h"
#include "services_sdk/Core/EmbedRemoteConfigAsset.h"

namespace QTX {

// The remote-configuration settings of the SDK's configuration asset.
struct RemoteConfigConfig {
    // Fetch time-out when no cache file exists yet.
    float firstFetchTimeOutInSeconds = 10;
    // Fetch time-out otherwise.
    float defaultTimeOutInSeconds = 3;
    // The embedded defaults: set directly, or loaded from the resource path on first use.
    std::shared_ptr<EmbedRemoteConfigAsset> embedRemoteConfig;
    std::string embedRemoteConfigPath;

    // The embedded defaults, loading them from the resource path once; null when none are set.
    std::shared_ptr<EmbedRemoteConfigAsset> EmbedAsset();

    void FromJson(const engine::JsonReader& reader);

private:
    bool _triedLoad = false;
};

}  // namespace QTX
