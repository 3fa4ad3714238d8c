#pragma once

#include <cstdint>
#include <string>

namespace GameSettings {

// The static presentation and debug switches of a match, shared by the whole process. Readers take the
// value current at their moment of use; an instance carries no state and only passes along.
class GameConfig final {
public:
    // The player's dancer moves only on spacebar (two-finger) tiles.
    static inline bool DanceAtSpace = false;
    // Hit texts and bot hit effects only for spacebar tiles; the score display hides the streak.
    static inline bool ComboAtSpace = false;
    // 1 selects the light (white) materials, any other value the dark ones.
    static inline int32_t ThemeId = 1;
    // Copied into the rhythm context's autoplay flag when the match game is created.
    static inline bool IsAutoPlay = false;
    // When not empty, bot 1 (bot 2) dances as this dancer id.
    static inline std::string BotDancer1;
    static inline std::string BotDancer2;
};

}  // namespace GameSettings
