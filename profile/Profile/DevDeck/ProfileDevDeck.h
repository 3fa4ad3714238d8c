#pragma once

#include <cstdint>

#include "toolkit/com.toolkit.devdeck/IDevDeckProfile.h"

// The profile's side of the debug panel: currency and experience go to the current profile's sections
// (without saving, like any other grant the next save carries), and after the panel deleted "p.dat" no
// save writes it again in this run.
class ProfileDevDeck final : public IDevDeckProfile {
public:
    // Installs one into DevDeckProfileHook.
    static void Install();
    // True once the panel deleted the save file in this run.
    static bool SavesBlocked() { return _savesBlocked; }
    // A fresh process (tests): saves are allowed again.
    static void Reset() { _savesBlocked = false; }

    void AddCoins(int32_t coins) override;
    void AddGems(int32_t gems) override;
    void AddExp(int32_t exp) override;
    void BlockSaves() override { _savesBlocked = true; }

private:
    static inline bool _savesBlocked = false;
};
