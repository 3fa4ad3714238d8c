/*
 * Exercises the developer panel's hook into the profile: starting a profile installs the hook, and
 * its grants change the running profile in memory but leave the file alone until the next save.
 * Without a loaded profile the grants only log warnings. Once BlockSaves is called, later saves no
 * longer create the file.
 */
#include "profile/Profile/DevDeck/ProfileDevDeck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "profile/tests/ProfileHarness.h"
#include "toolkit/com.toolkit.devdeck/DevDeckProfileHook.h"

namespace {

using LiveContent::ResourceType;

class ProfileDevDeckTest : public profile_testing::ProfileHarness {
protected:
    void TearDown() override {
        // The installed hook would outlive the test, and the first test expects none before its
        // profile starts.
        DevDeckProfileHook::Uninstall();
        ProfileDevDeck::Reset();
        ProfileHarness::TearDown();
    }
};

TEST_F(ProfileDevDeckTest, ThePanelsGrantsReachTheRunningProfileWithoutSaving) {
    EXPECT_EQ(DevDeckProfileHook::Get(), nullptr);
    const auto& profile = StartProfile();
    // Taken after the start, so that saves made while starting do not count against the grants.
    const int savesAtStart = saver().Saves();
    const std::string fileAtStart = saver().ReadText();
    IDevDeckProfile* hook = DevDeckProfileHook::Get();
    ASSERT_NE(hook, nullptr) << "initialising the profile installs its side of the panel";
    hook->AddCoins(500);
    hook->AddGems(20);
    hook->AddExp(30);
    hook->AddExp(0);
    EXPECT_EQ(profile->Inventory->GetCurrency(ResourceType::Coin), 500);
    EXPECT_EQ(profile->Inventory->GetCurrency(ResourceType::Gem), 20);
    EXPECT_EQ(profile->CareerPass->GetCurrentPoints("default"), 30);
    EXPECT_EQ(saver().Saves(), savesAtStart);
    EXPECT_EQ(saver().ReadText(), fileAtStart);
    // The next save carries them.
    profile->Save();
    // A new ProfileObject reads the file again, so the coins seen here come from disk and not from
    // the running instance.
    const auto reloaded = std::make_shared<ProfileObject>()->Load();
    EXPECT_EQ(reloaded->Inventory->GetCurrency(ResourceType::Coin), 500);
}

TEST_F(ProfileDevDeckTest, GrantsWithoutALoadedProfileOnlyWarn) {
    engine::testing::LogCapture log;
    ProfileDevDeck hook;
    hook.AddCoins(5);
    hook.AddGems(5);
    hook.AddExp(5);
    EXPECT_EQ(log.messages(engine::LogType::Warning),
              (std::vector<std::string>{"[DevDeck2] AddCoins: no profile is loaded",
                                        "[DevDeck2] AddGems: no profile is loaded",
                                        "[DevDeck2] AddExp: no profile is loaded"}));
}

TEST_F(ProfileDevDeckTest, AfterTheSaveFileWasClearedNoSaveWritesItAgain) {
    engine::testing::LogCapture log;
    const auto& profile = StartProfile();
    profile->Save();
    ASSERT_TRUE(std::filesystem::exists(File()));
    std::filesystem::remove(File());
    DevDeckProfileHook::Get()->BlockSaves();
    profile->Inventory->Add(LocalResourceItem(ResourceType::Coin, 10), {});
    // Goes to the ProfileObject directly, because CountingSaver::Save parses the file after saving
    // and here there is none to parse.
    saver().Object->Save();
    EXPECT_FALSE(std::filesystem::exists(File()));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                             "p.dat was cleared; the profile is not saved again until restart"));
}

}  // namespace
