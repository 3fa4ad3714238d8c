/*
 * Routes the debug panel's grants to the profile that is current when the button is pressed.
 * Install hands one instance to the hook, and each grant looks the profile up again and gives up
 * with a warning when there is none.
 */
#include "profile/Profile/DevDeck/ProfileDevDeck.h"

#include <memory>

#include "platform/Log/Debug.h"
#include "profile/Profile/Profile.h"
#include "toolkit/com.toolkit.devdeck/DevDeckProfileHook.h"

namespace {

// The current profile, or null with a warning: the panel can be used before the profile has loaded.
Profile* CurrentProfile(const char* action) {
    Profile* profile = Profile::Instance().get();
    if (!profile) engine::Debug::LogWarning(fmt::format("[DevDeck2] {}: no profile is loaded", action));
    return profile;
}

}  // namespace

void ProfileDevDeck::Install() {
    DevDeckProfileHook::Install(std::make_shared<ProfileDevDeck>());
}

void ProfileDevDeck::AddCoins(int32_t coins) {
    Profile* profile = CurrentProfile("AddCoins");
    if (!profile) return;
    // The inventory's own checks apply: a negative number throws, and so does a stack that would
    // pass the largest int.
    profile->Inventory->Add(LocalResourceItem(LiveContent::ResourceType::Coin, coins),
                            {"editor", "add_coins"});
}

void ProfileDevDeck::AddGems(int32_t gems) {
    Profile* profile = CurrentProfile("AddGems");
    if (!profile) return;
    profile->Inventory->Add(LocalResourceItem(LiveContent::ResourceType::Gem, gems), {"editor", "add_gems"});
}

void ProfileDevDeck::AddExp(int32_t exp) {
    Profile* profile = CurrentProfile("AddExp");
    if (!profile) return;
    // Experience is not stacked, so it goes straight to the pass.
    profile->CareerPass->AddPoints("default", exp);
}
