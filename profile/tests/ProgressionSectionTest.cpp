/*
 * Checks a player's progression: starting content, song rewards, purchases, names, seen marks and
 * streaks, along with the saves, events and badges they cause. The fixture loads one table of live
 * content, and a test then creates the profile whose sections work together. Song experience goes
 * to the career pass, whose points give the level, while prices and rewards move currency in the
 * inventory. Creating a profile already saves, so tests that count saves afterwards compare with a
 * number taken just before the action.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "platform/Serialization/JsonSerializer.h"
#include "platform/tests/support/LogCapture.h"
#include "profile/Profile/Inventory/CurrencyAmountCondition.h"
#include "profile/Profile/Inventory/InventorySection.h"
#include "profile/Profile/Progression/FinishSongTask.h"
#include "profile/Profile/Progression/UnlockDancerTask.h"
#include "profile/Profile/Progression/UnlockSongTask.h"
#include "profile/Profile/Tutorial/TutorialSection.h"
#include "profile/Resources/LocalResourceItem.h"
#include "profile/Sorvane/Profile/ProfileTaskConditionNotSatisfiedException.h"
#include "profile/tests/ProgressionTestSupport.h"

namespace {

using LiveContent::ResourceType;
using Sorvane::Profile::ProfileTaskConditionNotSatisfiedException;

// The ref fields name uids, not ids. Dancers d4 and d5 and songs s5 and s6 are in neither main
// list but can still be unlocked by id. The paid avatar and frame stand ahead of the free ones, so
// picking the first entry differs from picking the first free one. Many expected numbers below
// come from the amounts here.
constexpr const char* kProgressionContent = R"({
  "CoinResourceItem": [{"uid": "c50", "amount": 50}, {"uid": "c100", "amount": 100},
                       {"uid": "c200", "amount": 200}, {"uid": "c300", "amount": 300}],
  "ExpResourceItem": [{"uid": "x20", "amount": 20}, {"uid": "x10", "amount": 10}],
  "GemResourceItem": [{"uid": "g5", "amount": 5}],
  "Dancer": [{"uid": "d0", "id": "starter", "refUnlockCost": ["c300"]}, {"uid": "d1", "id": "free_a"},
             {"uid": "d2", "id": "paid", "refUnlockCost": ["c300"]},
             {"uid": "d3", "id": "twice", "refUnlockCost": ["c100", "c200"]},
             {"uid": "d4", "id": "gem_dancer", "refUnlockCost": ["g5", "c100"]}, {"uid": "d5", "id": "off_list"}],
  "DancerList": [{"uid": "dl", "id": "main", "refDancers": ["d0", "d1", "d2", "d3"]}],
  "Song": [{"uid": "s0", "id": "2001"}, {"uid": "s1", "id": "free_song", "difficulty": 0},
           {"uid": "s2", "id": "paid_song", "refUnlockCost": ["c100"]}, {"uid": "s3", "id": "2002"},
           {"uid": "s4", "id": "hidden_song", "hidden": true},
           {"uid": "s5", "id": "gem_song", "refUnlockCost": ["g5"]}, {"uid": "s6", "id": "off_list_song"}],
  "SongList": [{"uid": "sl", "id": "main", "refSongs": ["s0", "s1", "s2", "s3", "s4"]}],
  "Avatar": [{"uid": "a0", "id": "av_paid", "refUnlockCost": ["c100"]}, {"uid": "a1", "id": "av_free1"},
             {"uid": "a2", "id": "av_free2"}],
  "Frame": [{"uid": "f0", "id": "fr_paid", "refUnlockCost": ["g5"]}, {"uid": "f1", "id": "fr_free"}],
  "DefaultProfileData": [{"uid": "dp", "key": "dancer", "value": "starter"}],
  "SongEndRewardsRank": [{"uid": "r1", "refRewards": ["c50", "x20", "x10"]}, {"uid": "r2", "refRewards": ["c100"]}],
  "SongEndRewards": [{"uid": "ser", "refRanks": ["r1", "r2"]}],
  "FTUERewards": [{"uid": "ftue", "refRewards": ["r2"]}],
  "PassLevel": [{"uid": "l0", "requiredPoints": 100}, {"uid": "l1", "requiredPoints": 200},
                {"uid": "l2", "requiredPoints": 300}],
  "CareerPass": [{"uid": "cp", "id": "default", "refLevels": ["l0", "l1", "l2"]}]
})";

class ProgressionSectionTest : public section_testing::SectionTest {
protected:
    // Content has to be in place before a profile is initialized, because the starting dancer,
    // songs, avatars and frames are picked from it. The profile itself is left to each test, which
    // can subscribe to events or preset fields first.
    void SetUp() override {
        SectionTest::SetUp();
        Load(kProgressionContent);
    }
    // Goes through the shared instance, so it may be used only after a test has installed a
    // profile.
    std::shared_ptr<ProgressionSection> Progression() const { return Profile::Instance()->Progression; }
    static void GiveCoins(int32_t amount) {
        Profile::Instance()->Inventory->Add(LocalResourceItem(ResourceType::Coin, amount), SourceSinkInfo());
    }
    static int32_t Coins() { return Profile::Instance()->Inventory->GetCurrency(ResourceType::Coin); }
};

TEST_F(ProgressionSectionTest, NewPlayerGetsNameDancerAndFreeContentInOneSave) {
    int initialized = 0;
    // The event belongs to the class, not to one section, so a handler can be attached before the
    // profile exists. Attached after MakeProfile, it would miss the call.
    ProgressionSection::OnInitialized += engine::Delegate<>::Lambda([&initialized] { ++initialized; });
    MakeProfile();
    const auto progression = Progression();
    EXPECT_TRUE(std::regex_match(progression->UserName, std::regex("Player#[1-9][0-9]{3}")))
        << progression->UserName;
    // The default profile data names this dancer. It is given without payment although its content
    // record has a price of 300 coins.
    EXPECT_EQ(progression->CurrentDancer, "starter");

    struct Owned {
        const char* id;
        bool seen;
    };
    // The default dancer starts unseen and raises its badge, while a dancer owned because it is
    // free starts as seen and raises none.
    for (const Owned& o : {Owned{"starter", false}, Owned{"free_a", true}}) {
        const auto dancer = progression->UnlockedDancers().TryGet(o.id);
        ASSERT_TRUE(dancer) << o.id;
        EXPECT_EQ(dancer->IsSeen, o.seen) << o.id;
        EXPECT_EQ(Badge(std::string("dancers/unseen/") + o.id), o.seen ? 0 : 1) << o.id;
    }
    EXPECT_FALSE(progression->IsDancerUnlocked("paid"));
    // Free songs are owned, tutorial and paid ones are not.
    for (const char* id : {"free_song", "hidden_song"}) {
        EXPECT_TRUE(progression->IsSongUnlocked(id)) << id;
        EXPECT_EQ(progression->GetBestScore(id), 0) << id;
    }
    for (const char* id : {"2001", "2002", "paid_song"})
        EXPECT_FALSE(progression->IsSongUnlocked(id)) << id;
    for (const char* id : {"av_free1", "av_free2"}) {
        ASSERT_TRUE(progression->IsAvatarUnlocked(id)) << id;
        EXPECT_TRUE(progression->UnlockedAvatars().TryGet(id)->IsSeen) << id;
    }
    EXPECT_FALSE(progression->IsAvatarUnlocked("av_paid"));
    EXPECT_TRUE(progression->UnlockedFrames().TryGet("fr_free")->IsSeen);
    // The first free entry becomes the selection: av_paid comes earlier in the content but is
    // passed over.
    EXPECT_EQ(progression->UserAvatar, "av_free1");
    EXPECT_EQ(progression->UserFrame, "fr_free");
    // These five places have a seen state of their own, apart from the single items, and each one
    // starts unseen.
    for (const char* path : {"dancer_list/unseen", "song_list/unseen", "all_songs/unseen", "profile/unseen",
                             "profile_rename/unseen"})
        EXPECT_EQ(Badge(path), 1) << path;
    EXPECT_EQ(initialized, 1);
    EXPECT_EQ(Saver->Saves, 1);

    // A second start finds nothing to add and does not save.
    progression->Initialize();
    EXPECT_EQ(Saver->Saves, 1);
}

// The section is initialized alone, with no profile installed by this test. Fixed seeds make every
// name repeatable. The largest number allowed is 9998, not 9999, so all numbers have four digits
// and 9999 stays out.
TEST_F(ProgressionSectionTest, GeneratedNamesStayInTheirRange) {
    const std::regex format("Player#([0-9]{4})");
    for (int32_t seed = 0; seed < 200; ++seed) {
        engine::Random::InitState(seed);
        ProgressionSection section;
        section.Initialize();
        std::smatch match;
        ASSERT_TRUE(std::regex_match(section.UserName, match, format)) << section.UserName;
        const int number = std::stoi(match[1]);
        EXPECT_GE(number, 1000);
        EXPECT_LE(number, 9998);
    }
}

// The profile is built by hand because the selections must be set before Initialize runs.
// Initialization then keeps them and adds both items to what the player owns, although each has a
// price.
TEST_F(ProgressionSectionTest, SelectedAvatarAndFrameNotOwnedBecomeOwnedAndSeen) {
    auto profile = std::make_shared<Profile>();
    profile->Progression->UserAvatar = "av_paid";
    profile->Progression->UserFrame = "fr_paid";
    Profile::Setup(profile);
    profile->Initialize(Saver);
    EXPECT_EQ(profile->Progression->UserAvatar, "av_paid");
    EXPECT_TRUE(profile->Progression->UnlockedAvatars().TryGet("av_paid")->IsSeen);
    EXPECT_EQ(profile->Progression->UserFrame, "fr_paid");
    EXPECT_TRUE(profile->Progression->UnlockedFrames().TryGet("fr_paid")->IsSeen);
}

// These keys are the saved format, including their mix of underscores and capitals. After a
// renaming, the value under the old key in an existing save would no longer be found.
TEST_F(ProgressionSectionTest, SavedDocumentHoldsEveryProgressionKey) {
    MakeProfile();
    const auto document = engine::JsonSerializer::Parse(Saver->LastDocument);
    const auto& progression = document.at("progression");
    for (const char* key : {"user_name",
                            "user_avatar",
                            "user_frame",
                            "current_dancer",
                            "unlocked_dancers",
                            "unlocked_songs",
                            "unlocked_avatars",
                            "unlocked_frames",
                            "winStreak",
                            "loseStreak",
                            "gameEndCount",
                            "rename_free_times",
                            "song_played_list",
                            "last_interstitial_ad_time",
                            "interstitial_ad_daily_counter",
                            "dancer_list_seen_state",
                            "song_list_seen_state",
                            "all_songs_seen_state",
                            "profile_seen_state",
                            "profile_rename_seen_state"})
        EXPECT_TRUE(progression.contains(key)) << key;
    EXPECT_EQ(progression.at("rename_free_times"), 2);
    // Index 0 shows that the default dancer is added before the free ones.
    EXPECT_EQ(progression.at("unlocked_dancers")[0],
              engine::Json::parse(R"({"id": "starter", "is_seen": false})"));
    EXPECT_EQ(progression.at("profile_seen_state"),
              engine::Json::parse(R"({"is_seen": false, "path": "profile/unseen"})"));

    // The loaded copy keeps what was owned and seen.
    Profile loaded;
    // The copy is never initialized, so what it owns can come only from the document and not from
    // a new grant of free content.
    engine::JsonSerializer::FromJsonOverwrite(Saver->LastDocument, loaded);
    EXPECT_FALSE(loaded.Progression->UnlockedDancers().TryGet("starter")->IsSeen);
    EXPECT_TRUE(loaded.Progression->IsSongUnlocked("free_song"));
}

// One finished song and its outcome. The granted list is compared in order, and coins is both the
// reward and the final balance, since the player starts with none.
struct FinishCase {
    const char* name;
    int32_t pointsBefore;
    int32_t rank;
    bool firstTimeTutorial;
    std::vector<LocalResourceItem> granted;
    int32_t coins;
    int32_t pointsAfter;
    const char* location;
};

// GoogleTest uses this to print the parameter in messages; without it the struct would be shown as
// raw bytes.
std::ostream& operator<<(std::ostream& out, const FinishCase& c) {
    return out << c.name;
}

class ProgressionFinishSongTest : public ProgressionSectionTest,
                                  public ::testing::WithParamInterface<FinishCase> {};

// The song id is in no content record and the call still succeeds: the rewards depend on the rank
// and the tutorial flag, and the id is passed on as the event's location detail.
TEST_P(ProgressionFinishSongTest, GrantsTheRankRewardsThroughTheInventory) {
    const auto& c = GetParam();
    MakeProfile();
    Profile::Instance()->CareerPass->GetOrCreateState("default")->CurrentPoints = c.pointsBefore;
    const int saves = Saver->Saves;

    const auto granted = Progression()->FinishSong("song_x", c.rank, c.firstTimeTutorial)->Proceed();
    EXPECT_EQ(granted, c.granted);
    EXPECT_EQ(Coins(), c.coins);
    EXPECT_EQ(Profile::Instance()->CareerPass->GetCurrentPoints("default"), c.pointsAfter);
    // However many items a rank grants, the whole task adds one save.
    EXPECT_EQ(Saver->Saves, saves + 1);

    const auto balance = LastEvent("current_balance");
    EXPECT_EQ(Param(balance, "currency_type"), "coin");
    EXPECT_EQ(Param(balance, "balance_before"), "0");
    EXPECT_EQ(Param(balance, "balance_after"), std::to_string(c.coins));
    EXPECT_EQ(Param(balance, "location"), c.location);
    EXPECT_EQ(Param(balance, "location_detail"), "song_x");
}

// Rank 1 picks r1, which holds 50 coins and then 20 and 10 experience. The pass needs 100 + 200 +
// 300 = 600 points in all. Starting from 600, the 20 is dropped and the total becomes 610.
// Starting from 599, the 20 lifts it to 619, past the end, yet the 10 is still granted and gives
// 629. The tutorial case ignores r1 and pays the 100 coins of r2 instead.
INSTANTIATE_TEST_SUITE_P(
    Rewards, ProgressionFinishSongTest,
    ::testing::Values(
        FinishCase{"FirstLevel",
                   0,
                   1,
                   false,
                   {{ResourceType::Coin, "coin", 50},
                    {ResourceType::Exp, "exp", 20},
                    {ResourceType::Exp, "exp", 10}},
                   50,
                   30,
                   "song_end"},
        // On the last level with its points complete the first experience item is dropped.
        FinishCase{"LastLevelComplete",
                   600,
                   1,
                   false,
                   {{ResourceType::Coin, "coin", 50}, {ResourceType::Exp, "exp", 10}},
                   50,
                   610,
                   "song_end"},
        FinishCase{"LastLevelNotComplete",
                   599,
                   1,
                   false,
                   {{ResourceType::Coin, "coin", 50},
                    {ResourceType::Exp, "exp", 20},
                    {ResourceType::Exp, "exp", 10}},
                   50,
                   629,
                   "song_end"},
        FinishCase{"SecondRank", 0, 2, false, {{ResourceType::Coin, "coin", 100}}, 100, 0, "song_end"},
        FinishCase{
            "FirstTutorialSong", 0, 1, true, {{ResourceType::Coin, "coin", 100}}, 100, 0, "ftue_song_end"}),
    [](const auto& info) { return info.param.name; });

TEST_F(ProgressionSectionTest, ExperienceMovesThePlayerLevel) {
    MakeProfile();
    // Ten points below the end of the first level: 90 + 20 = 110 crosses it, and the final 120 is
    // far from the 300 that end the second.
    Profile::Instance()->CareerPass->GetOrCreateState("default")->CurrentPoints = 90;
    EXPECT_EQ(Progression()->Level(), 1);
    Progression()->FinishSong("song_x", 1, false)->Proceed();
    EXPECT_EQ(Progression()->Level(), 2);
    // One update per experience item: 20 points cross into level 2, 10 more stay there.
    std::vector<std::vector<std::string>> updates;
    for (const auto& event : Sent())
        if (event.name == "level_pass_progress_update")
            updates.push_back({Param(event, "user_level_before"), Param(event, "user_current_level"),
                               Param(event, "exp_gained")});
    EXPECT_EQ(updates, (std::vector<std::vector<std::string>>{{"1", "2", "20"}, {"2", "2", "10"}}));
}

TEST_F(ProgressionSectionTest, RankWithoutRewardsIsRefusedBeforeAnythingIsGranted) {
    MakeProfile();
    const int saves = Saver->Saves;
    // Ranks count from 1. The song end table has two entries and the tutorial table one, so 0 and
    // 3 fall outside both.
    for (const int32_t rank : {0, 3})
        EXPECT_THROW(Progression()->FinishSong("song_x", rank, true)->Proceed(), std::out_of_range) << rank;
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Saver->Saves, saves);
}

// The cases run in order on one profile, so the second and third rely on the 500 stored by the
// first. A lower score leaves the best alone but still saves, while a negative score or an empty
// song id is refused without a save. Zero is a valid score.
TEST_F(ProgressionSectionTest, BestScoreKeepsTheLargestAndOwnsTheSong) {
    MakeProfile();
    struct Case {
        const char* songId;
        int32_t score;
        int32_t best;
        bool saves;
    };
    for (const Case c :
         {Case{"2001", 500, 500, true}, Case{"2001", 300, 500, true}, Case{"2001", -1, 500, false},
          Case{"", 900, 0, false}, Case{"free_song", 0, 0, true}}) {
        const int saves = Saver->Saves;
        Progression()->UpdateBestScore(c.songId, c.score);
        EXPECT_EQ(Progression()->GetBestScore(c.songId), c.best) << c.songId << " " << c.score;
        EXPECT_EQ(Saver->Saves, saves + (c.saves ? 1 : 0)) << c.songId << " " << c.score;
    }
    // The song was not given at the start; recording a score for it made the player its owner.
    EXPECT_TRUE(Progression()->IsSongUnlocked("2001"));
}

TEST_F(ProgressionSectionTest, RenameChecksTheNameAndGoesOnWithoutFreeRenames) {
    MakeProfile();
    const auto progression = Progression();
    const std::string first = progression->UserName;
    // The message is written on both outcomes: a refusal fills in the reason and a success empties
    // it. The starting text shows that it really was written.
    std::string message = "unchanged";
    const int saves = Saver->Saves;
    EXPECT_FALSE(progression->TryRename("abc", "profile", message));
    EXPECT_EQ(message, "Name must be at least 6 characters");
    EXPECT_EQ(progression->UserName, first);
    EXPECT_EQ(Saver->Saves, saves);

    std::vector<std::string> announced;
    ProgressionSection::OnUserNameChanged += engine::Delegate<const std::string&>::Lambda(
        [&announced](const std::string& name) { announced.push_back(name); });
    // Having no free renames does not block the call. The counter stays at 0 instead of dropping
    // to -1, so whether the rename is allowed or paid for has to be settled by the caller.
    progression->RenameFreeTimesRemaining = 0;
    EXPECT_TRUE(progression->TryRename("New_Name-1", "profile", message));
    EXPECT_EQ(message, "");
    EXPECT_EQ(progression->UserName, "New_Name-1");
    EXPECT_EQ(progression->RenameFreeTimesRemaining, 0);
    EXPECT_EQ(announced, std::vector<std::string>{"New_Name-1"});
    EXPECT_EQ(Badge("profile/unseen"), 0);
    EXPECT_EQ(Badge("profile_rename/unseen"), 0);
    EXPECT_TRUE(Profile::Instance()->Tutorial->IsTopicDone(TutorialTopic::ProfileRenamed));
    // Only a growth in saves is required, as a rename also clears badges and marks a tutorial
    // topic.
    EXPECT_GT(Saver->Saves, saves);

    // The old name had to be kept from before the rename, because the event reports both values,
    // each with a prefix telling which part of the profile changed.
    const auto change = LastEvent("profile_change");
    EXPECT_EQ(Param(change, "lasted_profile"), "name:" + first);
    EXPECT_EQ(Param(change, "current_profile"), "name:New_Name-1");
    EXPECT_EQ(Param(change, "user_current_level"), "1");
    EXPECT_EQ(Param(LastEvent("fn_profile_change"), "type_open"), "profile");
    EXPECT_FALSE(progression->CanRenameForFree());

    // With free renames left, a rename uses one.
    progression->RenameFreeTimesRemaining = 2;
    EXPECT_TRUE(progression->TryRename("Third_Name", "profile", message));
    EXPECT_EQ(progression->RenameFreeTimesRemaining, 1);
    EXPECT_TRUE(progression->CanRenameForFree());
}

// Selecting an item neither checks nor grants ownership. That differs from initialization, which
// turns an unowned selection into an owned one. Each setter saves once, so the two calls add two.
TEST_F(ProgressionSectionTest, AvatarAndFrameMayBeSetWithoutOwningThem) {
    MakeProfile();
    const int saves = Saver->Saves;
    Progression()->SetAvatar("av_paid", "home");
    Progression()->SetFrame("fr_paid", "home");
    EXPECT_EQ(Progression()->UserAvatar, "av_paid");
    EXPECT_EQ(Progression()->UserFrame, "fr_paid");
    EXPECT_FALSE(Progression()->IsAvatarUnlocked("av_paid"));
    EXPECT_EQ(Saver->Saves, saves + 2);
    // Avatar and frame changes share one event name, so the last event is the one from the frame,
    // with the free frame from initialization as its old value.
    EXPECT_EQ(Param(LastEvent("profile_change"), "current_profile"), "frame:fr_paid");
    EXPECT_EQ(Param(LastEvent("profile_change"), "lasted_profile"), "frame:fr_free");
}

TEST_F(ProgressionSectionTest, StreaksAndPlayedSongs) {
    MakeProfile();
    const auto progression = Progression();
    for (int i = 0; i < 3; ++i)
        progression->UpdateWinStreak();
    EXPECT_EQ(progression->WinStreak, 3);
    // A loss counts up its own streak and puts the win streak back to 0.
    progression->UpdateLoseStreak();
    EXPECT_EQ(progression->WinStreak, 0);
    EXPECT_EQ(progression->LoseStreak, 1);

    // Taken after the streak updates, so their saves are not counted. Adding the same song twice
    // stores it once and saves once.
    const int saves = Saver->Saves;
    progression->AddSongToPlayedList("free_song");
    progression->AddSongToPlayedList("free_song");
    EXPECT_EQ(progression->SongPlayedList, std::vector<std::string>{"free_song"});
    EXPECT_TRUE(progression->IsSongPlayed("free_song"));
    EXPECT_EQ(Saver->Saves, saves + 1);
}

TEST_F(ProgressionSectionTest, MarkingSeenNeedsOwnership) {
    MakeProfile();
    const int saves = Saver->Saves;
    // An item the player does not own is ignored without an exception or a save.
    Progression()->MarkDancerSeen("paid");
    EXPECT_EQ(Saver->Saves, saves);
    Progression()->MarkDancerSeen("starter");
    EXPECT_TRUE(Progression()->UnlockedDancers().TryGet("starter")->IsSeen);
    EXPECT_EQ(Badge("dancers/unseen/starter"), 0);
    EXPECT_EQ(Saver->Saves, saves + 1);
}

TEST_F(ProgressionSectionTest, TutorialAndRandomSongs) {
    MakeProfile();
    // Both tutorial songs come from content and are available although the new player owns
    // neither.
    EXPECT_EQ(ProgressionSection::GetFTUESong()->Id, "2001");
    EXPECT_EQ(ProgressionSection::GetFTUEPvpSong()->Id, "2002");
    EXPECT_EQ(Progression()->GetFirstUnlockedSong()->Id, "free_song");
    // The hidden song is owned but never drawn.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(Progression()->GetRandomUnlockedSong()->Id, "free_song");
    // The only song that can be drawn has difficulty 0, so asking for hard ones leaves nothing to
    // choose from. The result is then null, which callers have to expect.
    EXPECT_EQ(Progression()->GetRandomUnlockedSong(LiveContent::SongDifficulty::Hard), nullptr);
}

// These calls change the section in memory and leave the save count alone, so the code that grants
// the reward has to save. Ids without a content record are skipped: they add no entry and announce
// nothing.
TEST_F(ProgressionSectionTest, RewardUnlocksSetBadgesWithoutSaving) {
    MakeProfile();
    std::vector<std::string> unlocked;
    ProgressionSection::OnDancerUnlocked += engine::Delegate<const std::string&>::Lambda(
        [&unlocked](const std::string& id) { unlocked.push_back(id); });
    const int saves = Saver->Saves;
    Progression()->UnlockDancerByResourceItem("paid");
    Progression()->UnlockDancerByResourceItem("nobody");
    Progression()->UnlockAvatarByResourceItem("av_paid");
    Progression()->UnlockFrameByResourceItem("fr_paid");
    Progression()->UnlockFrameByResourceItem("no_frame");
    EXPECT_EQ(unlocked, std::vector<std::string>{"paid"});
    EXPECT_EQ(Badge("dancers/unseen/paid"), 1);
    EXPECT_EQ(Badge("avatars/unseen/av_paid"), 1);
    EXPECT_EQ(Badge("frames/unseen/fr_paid"), 1);
    // An avatar received as a reward starts unseen, unlike the free ones given to a new player, so
    // its badge stays up until it is looked at.
    EXPECT_FALSE(Progression()->UnlockedAvatars().TryGet("av_paid")->IsSeen);
    EXPECT_FALSE(Progression()->IsFrameUnlocked("no_frame"));
    EXPECT_EQ(Saver->Saves, saves);
}

// One attempt to buy a dancer. When it is refused, coinsAfter equals coins, since nothing may be
// spent.
struct PurchaseCase {
    const char* name;
    const char* dancerId;
    int32_t coins;
    bool succeeds;
    int32_t coinsAfter;
};

std::ostream& operator<<(std::ostream& out, const PurchaseCase& c) {
    return out << c.name;
}

class ProgressionDancerPurchaseTest : public ProgressionSectionTest,
                                      public ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(ProgressionDancerPurchaseTest, NeedsALiveLockedDancerAndItsWholePrice) {
    const auto& c = GetParam();
    MakeProfile();
    if (c.coins > 0) GiveCoins(c.coins);
    std::vector<std::string> unlocked;
    ProgressionSection::OnDancerUnlocked += engine::Delegate<const std::string&>::Lambda(
        [&unlocked](const std::string& id) { unlocked.push_back(id); });
    const int saves = Saver->Saves;
    // A task comes back even for a dancer that is owned, unknown or too expensive. The refusal
    // appears only when Proceed is called.
    const auto task = Progression()->UnlockDancer(c.dancerId);
    if (!c.succeeds) {
        EXPECT_THROW(task->Proceed(), ProfileTaskConditionNotSatisfiedException);
        // A refusal must leave no trace: the coins stay, nothing is saved and no unlock is
        // announced.
        EXPECT_EQ(Coins(), c.coinsAfter);
        EXPECT_EQ(Saver->Saves, saves);
        EXPECT_TRUE(unlocked.empty());
        return;
    }
    const auto entry = task->Proceed();
    EXPECT_EQ(entry->Id, c.dancerId);
    EXPECT_FALSE(entry->IsSeen);
    EXPECT_TRUE(Progression()->IsDancerUnlocked(c.dancerId));
    EXPECT_EQ(Coins(), c.coinsAfter);
    EXPECT_EQ(unlocked, std::vector<std::string>{c.dancerId});
    // A purchase adds two saves, unlike a finished song, which adds one. Code that joins or adds a
    // save on this path changes this number.
    EXPECT_EQ(Saver->Saves, saves + 2);
    const auto sent = LastEvent("dancer_unlock_success");
    EXPECT_EQ(Param(sent, "dancer_id"), c.dancerId);
    EXPECT_EQ(Param(sent, "location"), "buy_coin");
    EXPECT_EQ(Param(sent, "currency_type"), "coin");
}

// The owned dancer also costs 300 and the player has 300, so the price could be met and ownership
// alone refuses it. The unknown id has no record, and no amount of coins helps. One coin short is
// enough for a refusal, while the exact price is accepted and leaves 0.
INSTANTIATE_TEST_SUITE_P(
    Dancers, ProgressionDancerPurchaseTest,
    ::testing::Values(PurchaseCase{"Affordable", "paid", 300, true, 0},
                      PurchaseCase{"OneCoinShort", "paid", 299, false, 299},
                      PurchaseCase{"AlreadyOwned", "starter", 300, false, 300},
                      PurchaseCase{"NotInLiveContent", "nobody", 300, false, 300},
                      // 100 + 200 coins: each part alone is covered by 250, the whole price is not.
                      PurchaseCase{"SameCurrencyTwiceShort", "twice", 250, false, 250},
                      PurchaseCase{"SameCurrencyTwice", "twice", 300, true, 0}),
    [](const auto& info) { return info.param.name; });

// The cost is read from the task without running it, and the player needs no coins for that. The
// two records of 100 and 200 are merged into one entry of 300.
TEST_F(ProgressionSectionTest, PriceListsTheWholeCostPerCurrency) {
    MakeProfile();
    EXPECT_EQ(CurrencyAmountCondition::GetCost(*Progression()->UnlockDancer("twice")),
              std::vector<LocalResourceItem>{LocalResourceItem(ResourceType::Coin, 300)});
}

// The labels and the price come from the first cost record alone; no record reads as a coin location
// with a gem currency.
TEST_F(ProgressionSectionTest, PurchaseEventsLabelTheFirstCostRecord) {
    MakeProfile();
    GiveCoins(1000);
    Profile::Instance()->Inventory->Add(LocalResourceItem(ResourceType::Gem, 100), SourceSinkInfo());
    // With 100 points the first level is complete, which gives the level 2 expected in each song
    // event.
    Profile::Instance()->CareerPass->GetOrCreateState("default")->CurrentPoints = 100;
    struct DancerCase {
        const char* id;
        const char* location;
        const char* currency;
        const char* price;
    };
    // The event price can differ from what is paid: twice reports 100 but costs 300, and
    // gem_dancer reports 5 gems but also takes 100 coins. A dancer without a cost reports 0 and
    // takes nothing.
    for (const DancerCase& c :
         {DancerCase{"twice", "buy_coin", "coin", "100"}, DancerCase{"gem_dancer", "buy_gem", "gem", "5"},
          DancerCase{"off_list", "buy_coin", "gem", "0"}}) {
        Progression()->UnlockDancer(c.id)->Proceed();
        const auto sent = LastEvent("dancer_unlock_success");
        EXPECT_EQ(Param(sent, "dancer_id"), c.id);
        EXPECT_EQ(Param(sent, "location"), c.location) << c.id;
        EXPECT_EQ(Param(sent, "currency_type"), c.currency) << c.id;
        EXPECT_EQ(Param(sent, "price"), c.price) << c.id;
    }
    struct SongCase {
        const char* id;
        const char* currency;
        const char* price;
    };
    for (const SongCase& c : {SongCase{"paid_song", "coin", "100"}, SongCase{"gem_song", "gem", "5"},
                              SongCase{"off_list_song", "gem", "0"}}) {
        Progression()->UnlockSong(c.id)->Proceed();
        const auto sent = LastEvent("song_purchase_confirm");
        EXPECT_EQ(Param(sent, "song_id"), c.id);
        EXPECT_EQ(Param(sent, "currency_type"), c.currency) << c.id;
        EXPECT_EQ(Param(sent, "price"), c.price) << c.id;
        EXPECT_EQ(Param(sent, "user_current_level"), "2") << c.id;
    }
    // The coins went to twice (300), gem_dancer (100) and paid_song (100), which leaves 500. Gems
    // fall from 100 to 90, 5 for the gem dancer and 5 for the gem song.
    EXPECT_EQ(Coins(), 1000 - 300 - 100 - 100);
    EXPECT_EQ(Profile::Instance()->Inventory->GetCurrency(ResourceType::Gem), 90);
}

TEST_F(ProgressionSectionTest, SongPurchaseSpendsAndAnnounces) {
    MakeProfile();
    GiveCoins(150);
    std::vector<std::string> unlocked;
    ProgressionSection::OnSongUnlocked += engine::Delegate<const std::string&>::Lambda(
        [&unlocked](const std::string& id) { unlocked.push_back(id); });
    const auto entry = Progression()->UnlockSong("paid_song")->Proceed();
    EXPECT_EQ(entry->Id, "paid_song");
    // The price of 100 is taken from 150. The 50 left could not pay for the song a second time.
    EXPECT_EQ(Coins(), 50);
    EXPECT_EQ(unlocked, std::vector<std::string>{"paid_song"});
    const auto sent = LastEvent("song_purchase_confirm");
    EXPECT_EQ(Param(sent, "price"), "100");
    EXPECT_EQ(Param(sent, "currency_type"), "coin");
    EXPECT_THROW(Progression()->UnlockSong("paid_song")->Proceed(),
                 ProfileTaskConditionNotSatisfiedException);
}

}  // namespace
