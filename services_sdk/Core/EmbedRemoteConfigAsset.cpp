/*
 * Finds the active set of defaults by id and remembers its position. The remembered index is
 * checked again on each use, because activeId and configs are public and can change without
 * SetActiveConfig.
 */
#include "services_sdk/Core/EmbedRemoteConfigAsset.h"

#include <algorithm>

#include "services_sdk/Internal/QTXDebug.h"

namespace QTX {

const EmbedConfig* EmbedRemoteConfigAsset::ActiveConfig() {
    // If configs shrinks from three entries to one while the index is 2, the range test fails
    // before the element is touched, and the search runs again.
    if (activeConfig && *activeConfig < configs.size() && configs[*activeConfig].id == activeId)
        return &configs[*activeConfig];
    activeConfig.reset();
    const EmbedConfig* found = GetConfigById(activeId);
    if (!found) {
        QTXDebug::LogWarningOnce("Not found embedded config <" + activeId + ">");
        return nullptr;
    }
    // Pointer distance gives the index: the third entry yields 2.
    activeConfig = static_cast<size_t>(found - configs.data());
    return found;
}

const EmbedConfig* EmbedRemoteConfigAsset::GetConfigById(const std::string& id) const {
    // The first match wins among duplicate ids. The result points into configs and goes stale when
    // the list reallocates.
    const auto found = std::find_if(configs.begin(), configs.end(),
                                    [&](const EmbedConfig& entry) { return entry.id == id; });
    return found == configs.end() ? nullptr : &*found;
}

void EmbedRemoteConfigAsset::SetActiveConfig(const std::string& id) {
    activeId = id;
    activeConfig.reset();
}

void EmbedRemoteConfigAsset::FromJson(const engine::JsonReader& reader) {
    reader.Read("version", version);
    reader.Read("activeId", activeId);
    reader.Read("overrideInEditor", overrideInEditor);
    reader.Read("overrideConfig", overrideConfig);
    reader.Read("configs", configs);
    activeConfig.reset();
}

}  // namespace QTX
