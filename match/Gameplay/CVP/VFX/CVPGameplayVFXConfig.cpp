/*
 * Fetches the shared effect settings by resource path, falling back to a default-built asset that
 * is registered under the same path before it is returned.
 */
#include "match/Gameplay/CVP/VFX/CVPGameplayVFXConfig.h"

#include "platform/Assets/Resources.h"

namespace Match {

std::shared_ptr<CVPGameplayVFXConfig> CVPGameplayVFXConfig::Shared() {
    if (auto loaded = engine::Resources::Load<CVPGameplayVFXConfig>(ResourcePath)) return loaded;
    auto defaults = std::make_shared<CVPGameplayVFXConfig>();
    engine::Resources::Register(ResourcePath, defaults);
    return defaults;
}

}  // namespace Match
