#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Rhythm {
class PoolGroup;
}  // namespace Rhythm

namespace Match {

class CVPGameplayVFXConfig;

// The tile effect templates of the match, one per note type, as the effect pool holds them. Every one
// carries the fan-out and a tint; tap and spacebar effects add touch, miss and end bursts and the snap to
// the perfect line, swipe effects also the flying arrow, and long effects the glow along the held tile
// with a touch burst. The effect pool holds the note types, and as many of each, as the tile pool does:
// every tile view takes one effect.
class CVPTileVFXTemplates {
public:
    CVPTileVFXTemplates() = delete;

    // Registers every template, built with this configuration (none: the effects' own colours).
    static void Register(std::shared_ptr<const CVPGameplayVFXConfig> config);
    // The registered name of a note type's effect template.
    static std::string PrefabName(std::string_view noteType);
    // Registers the templates and adds an entry per note type that the group does not hold yet.
    static void AddToPoolGroup(Rhythm::PoolGroup& group, std::shared_ptr<const CVPGameplayVFXConfig> config);
};

}  // namespace Match
