/*
 * Tests the read side of the live content: lists taken straight from the registry, look-ups by
 * key, default profile values, the server clock and the stored enumeration numbers. A look-up by
 * key builds an index on first use and keeps it, while the lists follow the registry. The order of
 * Load, log capture and first look-up therefore matters in these tests. The last test loads the
 * content file shipped in the data folder and checks that its references hold.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/Loop/PlayerLoop.h"
#include "platform/Loop/Time.h"
#include "profile/tests/LiveContentTest.h"

using namespace LiveContent;

namespace {

// The flaws are intentional: "lina" appears twice, d3 has no id, and the profile values include
// several that are not whole 32-bit numbers. The dancer list names d4 before d1, against document
// order, to show which order wins.
constexpr std::string_view kBindingDocument = R"({
  "Dancer": [{"uid": "d1", "id": "lina", "name": "Lina"}, {"uid": "d2", "id": "lina", "name": "Second"},
             {"uid": "d3", "name": "Nameless"}, {"uid": "d4", "id": "kai", "name": "Kai"}],
  "DancerList": [{"uid": "dl", "id": "main", "refDancers": ["d4", "d1"]}],
  "Song": [{"uid": "s1", "id": "demo", "title": "Demo"}],
  "SongList": [{"uid": "sl", "id": "main", "refSongs": ["s1"]}],
  "BotConfig": [{"uid": "b1", "botID": "bot_a", "botWin": true}],
  "BonusScore": [{"uid": "bs", "tile": "tileLong", "score": 4}],
  "GradeRankAccuracy": [{"uid": "g", "rankName": "S", "accuracy": 0.9}],
  "FreeOffer": [{"uid": "fo", "id": "free_coins", "maxCount": 3}],
  "CareerPass": [{"uid": "cp", "id": "default"}],
  "DefaultProfileData": [
    {"key": "ftue_profile_rename_song_ends", "value": " 7 "}, {"key": "signed", "value": "+12"}, {"key": "negative", "value": "-3"},
    {"key": "decimal", "value": "7.5"}, {"key": "letters", "value": "7a"}, {"key": "empty", "value": ""},
    {"key": "big", "value": "2147483648"}, {"key": "max", "value": "2147483647"}, {"key": "min", "value": "-2147483648"},
    {"key": "doubleSign", "value": "+-4"}, {"key": "inner", "value": "1 2"}, {"key": "dancer", "value": "lina"}
  ],
  "SongEndRewards": [{"uid": "ser"}]
})";

class BalancyDataBindingTest : public profile_testing::LiveContentTest {};

TEST_F(BalancyDataBindingTest, ListsAreTheRegistrysOwn) {
    Load(kBindingDocument);
    // Comparing addresses proves the binding returns the registry's own list and not a copy.
    EXPECT_EQ(&BalancyDataBinding::Dancers(), &DataEditor::Dancers());
    EXPECT_EQ(&BalancyDataBinding::FreeOffers(), &DataEditor::Shop::FreeOffers());
    EXPECT_EQ(&BalancyDataBinding::BotConfigs(), &DataEditor::BotSystem::BotConfigs());
    EXPECT_EQ(&BalancyDataBinding::CareerPasses(), &DataEditor::CareerPass::CareerPasses());
    EXPECT_EQ(BalancyDataBinding::SongEndRewards(), DataEditor::SongEndRewards());
    // The document has no such record, and a missing single record is null.
    EXPECT_EQ(BalancyDataBinding::FTUECongratsRewards(), nullptr);
}

TEST_F(BalancyDataBindingTest, LookupsFindRecordsByTheirKeys) {
    Load(kBindingDocument);
    EXPECT_EQ(BalancyDataBinding::GetSong("demo")->Title, "Demo");
    EXPECT_EQ(BalancyDataBinding::GetSongList("main")->Songs().at(0)->Id, "demo");
    // Kai comes first because the list's reference order counts, not the order of the Dancer
    // records.
    EXPECT_EQ(BalancyDataBinding::GetDancerList("main")->Dancers().at(0)->Name, "Kai");
    EXPECT_TRUE(BalancyDataBinding::GetBotConfig("bot_a")->BotWin);
    EXPECT_EQ(BalancyDataBinding::GetBonusScore("tileLong")->Score, 4);
    EXPECT_FLOAT_EQ(BalancyDataBinding::GetGradeRankAccuracy("S")->Accuracy, 0.9f);
    EXPECT_EQ(BalancyDataBinding::GetFreeOffer("free_coins")->MaxCount, 3);
    EXPECT_NE(BalancyDataBinding::GetCareerPass("default"), nullptr);
    // A key without a record gives null. This holds also for avatars, of which the document has
    // none at all.
    EXPECT_EQ(BalancyDataBinding::GetSong("other"), nullptr);
    EXPECT_EQ(BalancyDataBinding::GetBonusScore("tileShort"), nullptr);
    EXPECT_EQ(BalancyDataBinding::GetAvatar("none"), nullptr);
}

TEST_F(BalancyDataBindingTest, ARepeatedKeyKeepsTheFirstRecordAndARecordWithoutKeyIsLeftOut) {
    Load(kBindingDocument);
    // The capture must start before the first dancer look-up, since that look-up builds the index
    // and writes the warnings.
    engine::testing::LogCapture log;
    EXPECT_EQ(BalancyDataBinding::GetDancer("lina")->Name, "Lina");
    EXPECT_EQ(BalancyDataBinding::GetDancer("kai")->Name, "Kai");
    EXPECT_EQ(BalancyDataBinding::GetDancer(""), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Dancers holds the key 'lina' more than once"));
    // The position is zero-based: d3 is the third dancer in the document.
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Dancers[2] has no key"));
    // The index is kept: later lookups warn no more.
    log.Clear();
    EXPECT_NE(BalancyDataBinding::GetDancer("lina"), nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Warning), 0);
}

TEST_F(BalancyDataBindingTest, IndexesKeepTheRecordsOfTheirFirstBuild) {
    Load(kBindingDocument);
    // This look-up builds the song index, and the pointer is kept to compare with after the second
    // load.
    const auto first = BalancyDataBinding::GetSong("demo");
    Load(R"({"Song": [{"uid": "s1", "id": "demo", "title": "Changed"}, {"uid": "s2", "id": "new"}]})");
    // The index still holds the old record, so the same pointer and the old title come back.
    EXPECT_EQ(BalancyDataBinding::GetSong("demo"), first);
    EXPECT_EQ(BalancyDataBinding::GetSong("demo")->Title, "Demo");
    // s2 was not there when the index was built, so it cannot be found by key even though it is
    // loaded.
    EXPECT_EQ(BalancyDataBinding::GetSong("new"), nullptr);
    // The list reads the registry directly and already shows the new title, so list and look-up
    // disagree after a reload.
    EXPECT_EQ(BalancyDataBinding::Songs().at(0)->Title, "Changed");
}

TEST_F(BalancyDataBindingTest, AnIndexBuiltBeforeLoadingStaysEmpty) {
    // Nothing is loaded yet, so this builds an empty song index, which the later load does not
    // refresh.
    EXPECT_EQ(BalancyDataBinding::GetSong("demo"), nullptr);
    Load(kBindingDocument);
    EXPECT_EQ(BalancyDataBinding::GetSong("demo"), nullptr);
    // Each record type has its own index. The dancers were not looked up before loading, so theirs
    // is built from the full document.
    EXPECT_NE(BalancyDataBinding::GetDancer("kai"), nullptr);
}

TEST_F(BalancyDataBindingTest, DefaultProfileDataReadsValuesAndWholeNumbers) {
    Load(kBindingDocument);
    EXPECT_EQ(BalancyDataBinding::GetDefaultProfileData("dancer"), "lina");
    // An absent key gives nullopt, while a key stored with an empty value gives that empty value.
    EXPECT_EQ(BalancyDataBinding::GetDefaultProfileData("absent"), std::nullopt);
    EXPECT_EQ(BalancyDataBinding::GetDefaultProfileData("empty"), "");

    // A value that is there but not a whole number is an authoring slip worth a warning; an absent key is
    // not.
    const struct {
        const char* key;
        int32_t expected;
        bool warned;
    } cases[] = {
        {"ftue_profile_rename_song_ends", 7, false},
        {"signed", 12, false},
        {"negative", -3, false},
        {"decimal", 5, true},
        {"letters", 5, true},
        {"empty", 5, true},
        {"big", 5, true},
        {"max", 2147483647, false},
        {"min", INT32_MIN, false},
        {"doubleSign", 5, true},
        {"inner", 5, true},
        {"absent", 5, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // Captured anew for each key, so the count covers a single read.
        engine::testing::LogCapture log;
        EXPECT_EQ(BalancyDataBinding::GetDefaultProfileDataInt(c.key, 5), c.expected);
        EXPECT_EQ(log.Count(engine::LogType::Warning), c.warned ? 1 : 0);
    }
    // Every read of an unusable value warns, not just the first: "decimal" was already read in the
    // loop.
    engine::testing::LogCapture log;
    BalancyDataBinding::GetDefaultProfileDataInt("decimal", 5);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                             "Default profile data 'decimal' is '7.5', not a whole number; using 5"));
}

TEST_F(BalancyDataBindingTest, ServerTimeRunsOnFromTheSetTimeWithTheFrameClock) {
    LiveContent::ServerClock::Set(1'700'000'000);
    EXPECT_EQ(BalancyDataBinding::GetCurrentTime(), 1'700'000'000u);
    // 60 frames move the clock on by one second.
    Step(60);
    EXPECT_EQ(BalancyDataBinding::GetCurrentTime(), 1'700'000'001u);
    Step(150);
    // Another 150 frames add 2.5 seconds, 3.5 in all, and the time is reported in whole seconds,
    // rounded down to 3.
    EXPECT_EQ(BalancyDataBinding::GetCurrentTime(), 1'700'000'003u);
    // This value is above 4294967295, so it would not survive a 32-bit clock. Setting it also
    // drops the 3.5 seconds counted so far.
    LiveContent::ServerClock::Set(5'000'000'000);
    EXPECT_EQ(BalancyDataBinding::GetCurrentTime(), 5'000'000'000u);
}

// Documents store these enumerations as integers, such as "rarity": 3, so renumbering a value
// would change the meaning of existing content.
TEST_F(BalancyDataBindingTest, EnumerationValuesAreTheStoredIntegers) {
    EXPECT_EQ(static_cast<int>(HitAccuracy::Perfect), 0);
    EXPECT_EQ(static_cast<int>(HitAccuracy::Miss), 3);
    EXPECT_EQ(static_cast<int>(SongDifficulty::Hard), 2);
    EXPECT_EQ(static_cast<int>(DanceAnimationStage::Lose), 4);
    const Rarity rarities[] = {Rarity::None, Rarity::Common, Rarity::Rare, Rarity::Epic, Rarity::Legendary};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(static_cast<int>(rarities[i]), i);
    const struct {
        ResourceType type;
        int value;
    } items[] = {{ResourceType::None, 0},    {ResourceType::Coin, 1},       {ResourceType::Gem, 2},
                 {ResourceType::Exp, 3},     {ResourceType::Avatar, 50},    {ResourceType::Frame, 51},
                 {ResourceType::Dancer, 60}, {ResourceType::RemoveAds, 90}, {ResourceType::PremiumPass, 91}};
    for (const auto& item : items) {
        EXPECT_EQ(static_cast<int>(item.type), item.value);
        EXPECT_TRUE(IsDefined(item.type));
    }
    // 4 lies in the gap between Exp (3) and Avatar (50), so being within the overall range is not
    // enough to be defined.
    EXPECT_FALSE(IsDefined(static_cast<ResourceType>(4)));
}

TEST_F(BalancyDataBindingTest, TheBundledContentLoadsCleanly) {
    // Three steps up lead from this source file through tests and profile to the root that holds
    // data, so the test needs the source tree at run time.
    const auto path = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() /
                      "data/LiveContent/LiveContent.json";
    engine::testing::LogCapture log;
    ASSERT_TRUE(DataEditor::LoadFromFile(path));
    EXPECT_EQ(log.Count(engine::LogType::Warning), 0);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);

    const auto song = BalancyDataBinding::GetSong("demo");
    ASSERT_NE(song, nullptr);
    EXPECT_EQ(song->JsonLink, "Charts/demo.json");
    // Chart links are relative to the data folder, one level above the content file's own:
    // data/Charts/demo.json.
    EXPECT_TRUE(std::filesystem::exists(path.parent_path().parent_path() / song->JsonLink));
    // The list must hand out the same record as the look-up by key.
    EXPECT_EQ(BalancyDataBinding::GetSongList("main")->Songs().at(0), song);
    EXPECT_EQ(BalancyDataBinding::ScoreConfigs().size(), 4u);
    EXPECT_NE(BalancyDataBinding::GetBonusScore("tileLong"), nullptr);
    EXPECT_FALSE(BalancyDataBinding::StreakConfigs().empty());
    EXPECT_FALSE(BalancyDataBinding::GradeRankAccuracies().empty());
    EXPECT_FALSE(BalancyDataBinding::Avatars().empty());
    // Without this check an empty rule list would let the loop below pass without testing
    // anything.
    ASSERT_FALSE(BalancyDataBinding::MatchRules().empty());
    for (const auto& rule : BalancyDataBinding::MatchRules())
        for (const auto& bot : rule->BotScenario())
            EXPECT_NE(bot, nullptr);
    EXPECT_EQ(BalancyDataBinding::SongEndRewards()->Ranks().size(), 3u);
    EXPECT_NE(BalancyDataBinding::FTUECongratsRewards(), nullptr);
    // The dancer named in the default profile must exist, as it is a key stored as plain text and
    // not a uid reference.
    EXPECT_NE(BalancyDataBinding::GetDancer(*BalancyDataBinding::GetDefaultProfileData("dancer")), nullptr);
    EXPECT_NE(BalancyDataBinding::GetCareerPass("default"), nullptr);
    EXPECT_FALSE(DataEditor::BotNames().empty());
}

}  // namespace
