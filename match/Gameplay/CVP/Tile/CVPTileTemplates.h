#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Rhythm {
class PoolGroup;
}  // namespace Rhythm

namespace Match {

// The tile templates of the match, one per note type, as the game scene's tile pool holds them: the view
// of the type's kind, a visual state, a box collider that follows the tile's geometry, the input
// components the kind is played with, a themed body and, for long tiles, a widget that stretches the
// sliced body. "default" is the chart editor's type for a plain note and plays as a tap tile.
class CVPTileTemplates {
public:
    struct Entry {
        const char* noteType;
        // Instances made during the pool's warm-up.
        int32_t prewarmCount;
    };
    static constexpr std::array<Entry, 5> kEntries{{
        {"short", 12},
        {"default", 4},
        {"long", 6},
        {"perfect", 3},
        {"swipe", 6},
    }};
    // The visual states every tile shows.
    static constexpr std::array<const char*, 6> kStateNames{"None",   "Touching", "End",
                                                            "Missed", "Locked",   "ShowTime"};

    CVPTileTemplates() = delete;

    // Registers every template with the engine's template registry; again is harmless.
    static void Register();
    // The registered name of a note type's template.
    static std::string PrefabName(std::string_view noteType);
    // Adds an entry per note type that the group does not hold yet (registering the templates first).
    static void AddToPoolGroup(Rhythm::PoolGroup& group);
};

}  // namespace Match
