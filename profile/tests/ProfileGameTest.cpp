/*
 * Plays through the profile with a small set of live content: what a new player owns and what the
 * first file looks like, how the rewards for a finished song are granted, and where a reward of
 * each tested kind ends up. Rewards enter through the inventory or a song's finish task and are
 * passed on to the pass, the progression or the currency balance. The tests follow them into those
 * sections, the badge counts, the saved files and the analytics events. Content and clock must be
 * set before a profile is started, since the start hands out the free items and the creation time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "platform/App/Application.h"
#include "platform/tests/support/LogCapture.h"
#include "profile/Config/ServerClock.h"
#include "profile/Profile/CareerPass/CareerPassSection.h"
#include "profile/Profile/Inventory/InventorySection.h"
#include "profile/Profile/Progression/FinishSongTask.h"
#include "profile/Profile/Progression/ProgressionSection.h"
#include "profile/Profile/Shop/ShopSection.h"
#include "profile/tests/ProfileHarness.h"
#include "view_framework/UI/BadgeNotification/BadgeNotification.h"

namespace {

using Keltonar::Vantrel::BadgeNotification;
using LiveContent::ResourceType;
using startup_test::Param;

// A small game: the default dancer "lina", a free and a paid dancer, a free, a tutorial and a paid song,
// a free avatar and frame, the level pass "default" with levels [100, 200, 300] and the rank-1 rewards
// [50 coins, 20 exp, 10 exp].
constexpr const char* kGame = R"({
  "DefaultProfileData": [{"uid": "dp", "key": "dancer", "value": "lina"}],
  "CoinResourceItem": [{"uid": "c300", "amount": 300}, {"uid": "c50", "amount": 50}],
  "ExpResourceItem": [{"uid": "e20", "amount": 20}, {"uid": "e10", "amount": 10}],
  "Dancer": [{"uid": "d1", "id": "lina", "rarity": 1}, {"uid": "d2", "id": "max", "rarity": 2},
             {"uid": "d3", "id": "kim", "rarity": 3, "refUnlockCost": ["c300"]}],
  "DancerList": [{"uid": "dl", "id": "main", "refDancers": ["d1", "d2", "d3"]}],
  "Song": [{"uid": "s1", "id": "1001"}, {"uid": "s2", "id": "2001"},
           {"uid": "s3", "id": "1002", "refUnlockCost": ["c300"]}],
  "SongList": [{"uid": "sl", "id": "main", "refSongs": ["s1", "s2", "s3"]}],
  "Avatar": [{"uid": "a1", "id": "av_paid", "refUnlockCost": ["c300"]}, {"uid": "a2", "id": "av_free"}],
  "Frame": [{"uid": "f1", "id": "fr_free"}, {"uid": "f2", "id": "fr_paid", "refUnlockCost": ["c300"]}],
  "PassLevel": [{"uid": "l0", "requiredPoints": 100}, {"uid": "l1", "requiredPoints": 200},
                {"uid": "l2", "requiredPoints": 300}],
  "CareerPass": [{"uid": "cp", "id": "default", "refLevels": ["l0", "l1", "l2"]}],
  "SongEndRewardsRank": [{"uid": "r1", "refRewards": ["c50", "e20", "e10"]}],
  "SongEndRewards": [{"uid": "ser", "refRanks": ["r1"]}],
  "FTUERewards": [{"uid": "ftue", "refRewards": ["r1"]}]
})";

class ProfileGameTest : public profile_testing::ProfileHarness {
protected:
    void SetUp() override {
        // The base set-up clears the live content and resets the server clock, so the content and
        // the fixed time must come after it. The fixed time makes created_at predictable.
        ProfileHarness::SetUp();
        Load(kGame);
        LiveContent::ServerClock::Set(1'700'000'000);
    }
};

TEST_F(ProfileGameTest, NewPlayerStartsWithFreeContentInOneSave) {
    // Both cases must yield the same new player. They differ in the creation time: without a file
    // it is taken from the clock, and 0 is still in the first save; a time already in the file is
    // kept over the clock's.
    const struct {
        const char* name;
        const char* file;
        int32_t firstSavedCreation;
        int32_t creation;
    } cases[] = {
        {"no file", nullptr, 0, 1'700'000'000},
        {"a file with only its creation time", R"({"created_at":1600000000})", 1'600'000'000, 1'600'000'000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A file left by the previous case would no longer describe a new player, and its badges
        // could be counted again, so both are cleared.
        std::filesystem::remove(File());
        BadgeNotification::RemoveInstance();
        if (c.file) WriteFile(c.file);
        const auto& profile = StartProfile();
        const auto& progression = *profile->Progression;
        EXPECT_TRUE(std::regex_match(progression.UserName, std::regex("Player#[1-9][0-9]{3}")))
            << progression.UserName;
        // The number starts after the 7 characters of "Player#". The pattern alone would allow
        // 9999, so the range checked is 1000 to 9998.
        EXPECT_LE(std::stoi(progression.UserName.substr(7)), 9998);
        EXPECT_EQ(progression.CurrentDancer, "lina");
        EXPECT_EQ(BadgeNotification::Count("dancers/unseen/lina"), 1)
            << "the starting dancer is not seen yet";
        EXPECT_EQ(BadgeNotification::Count("dancers/unseen/max"), 0);
        EXPECT_TRUE(progression.IsDancerUnlocked("max"));
        // kim has an unlock cost, while lina and max have none, and that is what makes a dancer
        // free at the start.
        EXPECT_FALSE(progression.IsDancerUnlocked("kim"));
        EXPECT_TRUE(progression.IsSongUnlocked("1001"));
        EXPECT_FALSE(progression.IsSongUnlocked("2001")) << "tutorial songs are owned once played";
        // av_paid comes first in the content but has a cost, so the choice passes over it to the
        // first free avatar.
        EXPECT_EQ(progression.UserAvatar, "av_free");
        EXPECT_EQ(progression.UserFrame, "fr_free");

        // An assertion that stops the test, because Files[0] is read next and would not exist
        // without a save.
        ASSERT_EQ(saver().Saves(), 1);
        // On a first start the creation time reaches the file with the next save.
        EXPECT_EQ(saver().Files[0]["created_at"], c.firstSavedCreation);
        EXPECT_EQ(saver().Files[0]["progression"]["user_name"], progression.UserName);
        profile->Save();
        EXPECT_EQ(saver().Files.back()["created_at"], c.creation);
        Profile::Shutdown();
    }
}

// Every key of the file, with what a new player gets: the free dancer, song, avatar and frame owned (only
// the equipped dancer not yet seen), one state of the level pass, every seen state with its badge path.
TEST_F(ProfileGameTest, NewPlayersFirstFileHoldsTheWholeLayout) {
    const engine::testing::LogCapture log;
    const auto& profile = StartProfile();
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "p.dat does not exist, creating new"));
    ASSERT_EQ(saver().Saves(), 1);
    // A copy, because the random user name is checked and then replaced by a fixed one, which lets
    // the whole file be compared with a single literal.
    engine::Json file = saver().Files[0];
    EXPECT_EQ(file["progression"]["user_name"], profile->Progression->UserName);
    file["progression"]["user_name"] = "Player#1000";
    // The comparison covers the full document, so adding, renaming or dropping a saved key fails
    // here. The claimed lists have three entries because the pass in the test content has three
    // levels.
    EXPECT_EQ(file, engine::Json::parse(R"({
      "career_pass": {
        "states": [{"id": "default", "current_points": 0, "claimed_free_levels": [false, false, false],
                    "claimed_premium_levels": [false, false, false], "premium_bought": false}],
        "seen_state": {"is_seen": false, "path": "career_pass/unseen"}},
      "inventory": {"items": {"list": []}},
      "progression": {
        "user_name": "Player#1000", "user_avatar": "av_free", "user_frame": "fr_free", "current_dancer": "lina",
        "unlocked_dancers": [{"id": "lina", "is_seen": false}, {"id": "max", "is_seen": true}],
        "unlocked_songs": [{"id": "1001", "best_score": 0}],
        "unlocked_avatars": [{"id": "av_free", "is_seen": true}],
        "unlocked_frames": [{"id": "fr_free", "is_seen": true}],
        "winStreak": 0, "loseStreak": 0, "gameEndCount": 0, "rename_free_times": 2, "song_played_list": [],
        "last_interstitial_ad_time": 0, "interstitial_ad_daily_counter": {"last_reset_time": 0, "count": 0},
        "dancer_list_seen_state": {"is_seen": false, "path": "dancer_list/unseen"},
        "song_list_seen_state": {"is_seen": false, "path": "song_list/unseen"},
        "all_songs_seen_state": {"is_seen": false, "path": "all_songs/unseen"},
        "profile_seen_state": {"is_seen": false, "path": "profile/unseen"},
        "profile_rename_seen_state": {"is_seen": false, "path": "profile_rename/unseen"}},
      "shop": {"is_paid_user": false, "total_iap_dollars": 0.0, "offer_states": [], "free_offer_states": []},
      "tutorial": {"done_topics": []},
      "created_at": 0
    })"));
}

TEST_F(ProfileGameTest, TheEndOfAMatchRoutesItsRewards) {
    // This is what the "connection" parameter of the events below reports as "online".
    engine::Application::setInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    const struct {
        const char* name;
        // The levels need 100, 200 and 300 points, so the pass is complete at 600. Starting there,
        // the 20 is dropped and only the 10 counts, giving 610. At 599 the pass is one point
        // short, so both are granted: 599 + 20 + 10 = 629.
        int32_t pointsBefore;
        std::vector<LocalResourceItem> granted;
        int32_t pointsAfter;
        const char* level;
    } cases[] = {
        {"first level",
         0,
         {{ResourceType::Coin, "coin", 50}, {ResourceType::Exp, "exp", 20}, {ResourceType::Exp, "exp", 10}},
         30,
         "1"},
        // The last level is complete: its first experience reward is dropped.
        {"last level complete",
         600,
         {{ResourceType::Coin, "coin", 50}, {ResourceType::Exp, "exp", 10}},
         610,
         "3"},
        {"last level not complete",
         599,
         {{ResourceType::Coin, "coin", 50}, {ResourceType::Exp, "exp", 20}, {ResourceType::Exp, "exp", 10}},
         629,
         "3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a file each case starts as a new player with no coins, which the balance of 0 to
        // 50 below depends on.
        std::filesystem::remove(File());
        const auto& profile = StartProfile();
        // Set on the state directly, so the starting points cause no reward, save or event of
        // their own.
        profile->CareerPass->GetOrCreateState("default")->CurrentPoints = c.pointsBefore;
        // Events from the start and from earlier cases are already recorded. Only those from this
        // index on belong to the finished song, and the save count is taken as a baseline for the
        // same reason.
        const size_t seen = Sent().size();
        const int savesBefore = saver().Saves();

        // Proceed returns what was really granted, in reward order, so a dropped experience reward
        // is missing from the list.
        EXPECT_EQ(profile->Progression->FinishSong("1001", 1, false)->Proceed(), c.granted);
        EXPECT_EQ(profile->Inventory->GetCurrency(ResourceType::Coin), 50);
        EXPECT_EQ(profile->CareerPass->GetCurrentPoints("default"), c.pointsAfter);
        EXPECT_EQ(profile->Inventory->TryGet("exp"), nullptr) << "experience is never stored";
        // Several rewards are granted, but the finished song costs exactly one save.
        EXPECT_EQ(saver().Saves(), savesBefore + 1);

        std::vector<startup_test::SentEvent> economy;
        const auto sent = Sent();
        for (size_t i = seen; i < sent.size(); ++i) {
            if (sent[i].name != "current_balance" && !sent[i].name.starts_with("total_currency")) continue;
            economy.push_back(sent[i]);
            // Stripped from the copy only, since the expected parameters leave it out.
            std::erase_if(economy.back().params,
                          [](const Param& p) { return p.first == "accumulated_count"; });
        }
        // Only the coins produce economy events, one for the balance and one for the income; the
        // experience adds none. The test stops here on a mismatch because both entries are indexed
        // next.
        ASSERT_EQ(economy.size(), 2u);
        EXPECT_EQ(economy[0].name, "current_balance");
        EXPECT_EQ(economy[1].name, "total_currency_in");
        // Vectors are compared, so the order of the parameters matters as well as their values.
        const std::vector<Param> balance = {{"currency_type", "coin"},       {"currency_amount", "50"},
                                            {"balance_before", "0"},         {"balance_after", "50"},
                                            {"location", "song_end"},        {"location_detail", "1001"},
                                            {"user_current_level", c.level}, {"connection", "online"}};
        EXPECT_EQ(economy[0].params, balance);
        Profile::Shutdown();
    }
}

TEST_F(ProfileGameTest, RewardsOfEveryKindReachTheirSection) {
    const auto& profile = StartProfile();
    std::vector<std::tuple<ResourceType, std::string, int32_t>> updates;
    // The event is static and the lambda refers to a local vector, so it is registered under this
    // fixture and must be removed before the vector goes away.
    InventorySection::OnItemUpdated += engine::Delegate<ResourceType, std::string, int32_t>::Owned(
        this, [&updates](ResourceType type, std::string id, int32_t amount) {
            updates.emplace_back(type, id, amount);
        });
    // One call with mixed kinds. lina is already owned from the start, which makes her the
    // repeated unlock among them.
    profile->Inventory->Add({{ResourceType::Exp, "exp", 20},
                             {ResourceType::Avatar, "av_paid", 1},
                             {ResourceType::Frame, "fr_paid", 1},
                             {ResourceType::Dancer, "kim", 1},
                             {ResourceType::Dancer, "lina", 1},
                             {ResourceType::PremiumPass, "default", 1}},
                            SourceSinkInfo("shop", "bundle"));
    InventorySection::OnItemUpdated.RemoveAll(this);

    // The reward's own id is "exp", but its points land on the pass "default".
    EXPECT_EQ(profile->CareerPass->GetCurrentPoints("default"), 20);
    EXPECT_TRUE(profile->Progression->IsAvatarUnlocked("av_paid"));
    // An avatar won as a reward raises a badge, unlike the free starting avatar, which is stored
    // as already seen.
    EXPECT_EQ(BadgeNotification::Count("avatars/unseen/av_paid"), 1);
    EXPECT_TRUE(profile->Progression->IsFrameUnlocked("fr_paid"));
    EXPECT_TRUE(profile->Progression->IsDancerUnlocked("kim"));
    EXPECT_EQ(BadgeNotification::Count("dancers/unseen/kim"), 1);
    EXPECT_TRUE(profile->CareerPass->IsPremiumBought("default"));
    EXPECT_TRUE(profile->Inventory->GetAll().empty()) << "none of these is stacked";
    // Only dancers report through the inventory's update event, owned before or not.
    EXPECT_EQ(updates, (std::vector<std::tuple<ResourceType, std::string, int32_t>>{
                           {ResourceType::Dancer, "kim", 1}, {ResourceType::Dancer, "lina", 1}}));
}

}  // namespace
