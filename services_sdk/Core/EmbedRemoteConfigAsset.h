#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Assets/Asset.h"
#include "platform/Serialization/JsonReader.h"
#include "services_sdk/Core/EmbedConfig.h"

namespace QTX {

// The remote-configuration defaults shipped with the game: several sets, one of them active. Its version
// is also the version of the cache file, so raising it drops a cache written under an older set.
class EmbedRemoteConfigAsset : public engine::Asset {
public:
    int32_t version = 1;
    std::string activeId;
    // Editor-only switches; not read at run time.
    bool overrideInEditor = false;
    std::vector<KeyValue> overrideConfig;
    std::vector<EmbedConfig> configs;

    // The entry whose id is activeId (remembered); null, with a one-time warning, when there is none.
    const EmbedConfig* ActiveConfig();
    const EmbedConfig* GetConfigById(const std::string& id) const;
    void SetActiveConfig(const std::string& id);

    void FromJson(const engine::JsonReader& reader);

private:
    // An index rather than a pointer: the list may grow after the entry was found.
    std::optional<size_t> activeConfig;
};

}  // namespace QTX
