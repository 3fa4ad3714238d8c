#pragma once

#include <cstdint>

// What the debug panel does to the player profile. The profile links after the toolkit, so it implements
// this and installs it through DevDeckProfileHook.
class IDevDeckProfile {
public:
    virtual ~IDevDeckProfile() = default;

    // Through the inventory, with the source tag ("editor", "add_coins") / ("editor", "add_gems").
    virtual void AddCoins(int32_t coins) = 0;
    virtual void AddGems(int32_t gems) = 0;
    // Career-pass points of the pass "default".
    virtual void AddExp(int32_t exp) = 0;
    // The save file was just deleted: keep the running game from writing it again, so the next start
    // really begins without a profile.
    virtual void BlockSaves() = 0;
};
