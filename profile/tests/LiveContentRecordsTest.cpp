#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "profile/tests/LiveContentTest.h"

using namespace LiveContent;

namespace {

constexpr std::string_view kRecordsDocument = R"({
  "Song": [
    {"uid": "s1", "id": "demo", "title": "Demo", "artist": "Band", "tempo": 120, "difficulty": 2,
     "hidden": true, "coverImage": {"id": "a1", "name": "cover", "kind": "sprite"},
     "refUnlockCost": ["c100", "gone", "g5"], "refIntroVCam": ["sp1"]},
    {"uid": "s2", "id": "free"}
  ],
  "CoinResourceItem": [{"uid": "c100", "id": "coin", "amount": 100, "type": 1}],
  "GemResourceItem": [{"uid": "g5", "id": "gem", "amount": 5, "type": 2}],
  "Dancer": [{"uid": "d1", "id": "lina", "name": "Lina", "rarity": 3, "resourceId": "Lina"}],
  "DancerResourceItem": [{"uid": "dr", "id": "lina_unlock", "type": 60, "amount": 1, "refDancer": "d1"}],
  "PassLevel": [{"uid": "p1", "requiredPoints": 10, "refPremiumReward": "c100"},
                {"uid": "p2", "requiredPoints": 20, "refFreeReward": "d1"}],
  "CareerPass": [{"uid": "cp", "id": "default", "refLevels": ["p1", "p2"]}],
  "VCamItem": [{"uid": "v1", "id": "cam_a", "speedFactor": 1, "duration": 3, "delay": 0.5}],
  "VCamPreset": [{"uid": "vp", "id": "intro", "refItems": ["v1"]}],
  "VCamScaledPreset": [{"uid": "sp1", "timeScale": 2, "refPreset": "vp"}],
  "SongEndRewards": [{"uid": "ser", "refRanks": []}],
  "FTUERewards": [{"uid": "ftue", "refRewards": []}]
})";

const Song& FirstSong() {
    return *DataEditor::Songs().at(0);
}

class LiveContentRecordsTest : public profile_testing::LiveContentTest {};

TEST_F(LiveContentRecordsTest, ListsAreEmptyBeforeLoading) {
    EXPECT_TRUE(DataEditor::Songs().empty());
    EXPECT_TRUE(DataEditor::ScoreSystem::ScoreConfigs().empty());
    EXPECT_EQ(DataEditor::SongEndRewards(), nullptr);
    EXPECT_EQ(DataEditor::Find("s1"), nullptr);
}

TEST_F(LiveContentRecordsTest, MembersAreReadFromTheirKeys) {
    Load(kRecordsDocument);
    const Song& song = FirstSong();
    EXPECT_EQ(song.ServiceId, "s1");
    EXPECT_EQ(song.Id, "demo");
    EXPECT_EQ(song.Title, "Demo");
    EXPECT_EQ(song.Artist, "Band");
    EXPECT_EQ(song.Tempo, 120);
    EXPECT_EQ(song.Difficulty, SongDifficulty::Hard);
    EXPECT_TRUE(song.Hidden);
    EXPECT_EQ(song.CoverImage, (AssetReference{"a1", "cover", "sprite"}));
    EXPECT_FALSE(DataEditor::Songs().at(1)->CoverImage.has_value());
    EXPECT_EQ(DataEditor::Dancers().at(0)->Rarity, Rarity::Epic);
}

TEST_F(LiveContentRecordsTest, ListReferencesResolveInStoredOrderWithNullForMissingTargets) {
    Load(kRecordsDocument);
    const auto cost = FirstSong().UnlockCost();
    ASSERT_EQ(cost.size(), 3u);
    ASSERT_NE(cost[0], nullptr);
    EXPECT_EQ(cost[0]->Amount, 100);
    EXPECT_NE(dynamic_cast<const CoinResourceItem*>(cost[0].get()), nullptr);
    EXPECT_EQ(cost[1], nullptr);
    ASSERT_NE(cost[2], nullptr);
    EXPECT_EQ(cost[2]->Id, "gem");
}

TEST_F(LiveContentRecordsTest, EachReadMakesANewArray) {
    Load(kRecordsDocument);
    auto first = FirstSong().UnlockCost();
    const auto second = FirstSong().UnlockCost();
    EXPECT_EQ(first, second);
    first.clear();
    EXPECT_EQ(FirstSong().UnlockCost().size(), 3u);
}

TEST_F(LiveContentRecordsTest, ASongWithoutPriceIdsIsFree) {
    Load(kRecordsDocument);
    EXPECT_TRUE(DataEditor::Songs().at(1)->UnlockCost().empty());
    EXPECT_TRUE(DataEditor::Songs().at(1)->IntroVCam().empty());
}

TEST_F(LiveContentRecordsTest, SingleReferencesResolveOrReadNull) {
    Load(kRecordsDocument);
    const auto levels = DataEditor::CareerPass::CareerPasses().at(0)->Levels();
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0]->FreeReward(), nullptr);
    ASSERT_NE(levels[0]->PremiumReward(), nullptr);
    EXPECT_EQ(levels[0]->PremiumReward()->Amount, 100);
    // A dancer is not a resource item: the reference reads as null.
    EXPECT_EQ(levels[1]->FreeReward(), nullptr);

    const auto unlock = std::dynamic_pointer_cast<const DancerResourceItem>(DataEditor::Find("dr"));
    ASSERT_NE(unlock, nullptr);
    ASSERT_NE(unlock->Dancer(), nullptr);
    EXPECT_EQ(unlock->Dancer()->Name, "Lina");
    EXPECT_EQ(DataEditor::CareerPass::CareerPasses().at(0)->Offer(), nullptr);
}

TEST_F(LiveContentRecordsTest, DanglingReferencesAreReportedWhenLoaded) {
    engine::testing::LogCapture log;
    Load(kRecordsDocument);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Song[0].UnlockCost names no record 'gone'"));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                             "PassLevel[1].FreeReward names a record of another kind 'd1'"));
    // An absent single reference is no reference at all.
    EXPECT_FALSE(log.Contains("PassLevel[0].FreeReward"));
}

struct EnumCase {
    const char* name;
    const char* document;
    const char* warning;
};

TEST_F(LiveContentRecordsTest, UnknownEnumerationValuesKeepTheDefault) {
    const EnumCase cases[] = {
        {"difficulty", R"({"Song": [{"id": "x", "difficulty": 7}]})",
         "Song[0].difficulty: 7 is not a SongDifficulty"},
        {"rarity", R"({"Dancer": [{"id": "x", "rarity": -1}]})", "Dancer[0].rarity: -1 is not a Rarity"},
        {"resource type", R"({"ResourceItem": [{"uid": "x", "type": 4}]})",
         "ResourceItem[0].type: 4 is not a ResourceType"},
        {"stage", R"({"DanceAnimation": [{"id": "x", "stage": 5}]})",
         "DanceAnimation[0].stage: 5 is not a DanceAnimationStage"},
        {"bot difficulty", R"({"BotConfig": [{"botID": "x", "songDifficulty": 3}]})",
         "BotConfig[0].songDifficulty: 3 is not a SongDifficulty"},
    };
    for (const EnumCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::LogCapture log;
        Load(c.document);
        EXPECT_TRUE(log.Contains(engine::LogType::Warning, c.warning));
    }
    EXPECT_EQ(DataEditor::BotSystem::BotConfigs().at(0)->SongDifficulty, SongDifficulty::Easy);
    Load(R"({"Song": [{"id": "x", "difficulty": 7}], "Dancer": [{"id": "y", "rarity": 9}]})");
    EXPECT_EQ(FirstSong().Difficulty, SongDifficulty::Easy);
    EXPECT_EQ(DataEditor::Dancers().at(0)->Rarity, Rarity::None);
}

TEST_F(LiveContentRecordsTest, AScoreRowOfAnUnknownAccuracyIsLeftOut) {
    engine::testing::LogCapture log;
    Load(R"({"ScoreConfig": [{"hitAccuracy": 0, "score": 300}, {"hitAccuracy": 4, "score": 1},
                             {"hitAccuracy": 3, "score": 0}]})");
    const auto& rows = DataEditor::ScoreSystem::ScoreConfigs();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->HitAccuracy, HitAccuracy::Perfect);
    EXPECT_EQ(rows[1]->HitAccuracy, HitAccuracy::Miss);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "ScoreConfig[1]"));
}

TEST_F(LiveContentRecordsTest, ARecordThatCannotBeReadIsSkippedWithItsPath) {
    engine::testing::LogCapture log;
    Load(R"({"Song": [{"id": "a"}, {"id": "b", "tempo": "fast"}, 12, {"id": "c"}], "Gadget": [{}]})");
    ASSERT_EQ(DataEditor::Songs().size(), 2u);
    EXPECT_EQ(DataEditor::Songs()[1]->Id, "c");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Song[1].tempo"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Song[2]"));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Unknown record type 'Gadget' ignored"));
}

TEST_F(LiveContentRecordsTest, ARepeatedServiceIdKeepsTheFirstRecord) {
    engine::testing::LogCapture log;
    Load(R"({"CoinResourceItem": [{"uid": "c", "amount": 1}, {"uid": "c", "amount": 2}],
             "Song": [{"id": "s", "refUnlockCost": ["c"]}]})");
    EXPECT_EQ(FirstSong().UnlockCost().at(0)->Amount, 1);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Repeated record id 'c'"));
}

TEST_F(LiveContentRecordsTest, ADocumentThatCannotBeReadChangesNothing) {
    Load(kRecordsDocument);
    int refreshed = 0;
    DataEditor::OnModelsWereRefreshed += engine::Delegate<>::Lambda([&refreshed] { ++refreshed; });
    for (const char* text : {"", "{\"Song\": [", "[]", "42", "null"}) {
        SCOPED_TRACE(text);
        engine::testing::LogCapture log;
        EXPECT_FALSE(DataEditor::LoadFromJson(text));
        EXPECT_EQ(log.Count(engine::LogType::Error), 1);
    }
    EXPECT_EQ(refreshed, 0);
    EXPECT_EQ(FirstSong().Id, "demo");
}

TEST_F(LiveContentRecordsTest, AFileThatCannotBeReadChangesNothing) {
    Load(kRecordsDocument);
    for (const std::filesystem::path& path : {tempFolder() / "absent.json", tempFolder()}) {
        SCOPED_TRACE(path.string());
        engine::testing::LogCapture log;
        EXPECT_FALSE(DataEditor::LoadFromFile(path));
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "Cannot read live content file"));
    }
    EXPECT_EQ(FirstSong().Id, "demo");
}

TEST_F(LiveContentRecordsTest, ARefillReplacesTheListsAndRaisesTheEvent) {
    Load(kRecordsDocument);
    const auto& songs = DataEditor::Songs();
    const auto before = songs.at(0);
    int refreshed = 0;
    DataEditor::OnModelsWereRefreshed += engine::Delegate<>::Lambda([&refreshed] { ++refreshed; });

    Load(R"({"Song": [{"uid": "s1", "id": "demo", "title": "Renamed"}]})");
    EXPECT_EQ(refreshed, 1);
    ASSERT_EQ(songs.size(), 1u);
    EXPECT_EQ(songs[0]->Title, "Renamed");
    EXPECT_EQ(before->Title, "Demo");
    // References resolve against the current content.
    EXPECT_EQ(before->UnlockCost().at(0), nullptr);
}

TEST_F(LiveContentRecordsTest, SingleRecordsAreTheFirstOfTheirType) {
    {
        engine::testing::LogCapture log;
        Load(R"({"SongEndRewards": [{"uid": "a"}, {"uid": "b"}]})");
        EXPECT_TRUE(
            log.Contains(engine::LogType::Warning, "holds 2 SongEndRewards records; the first is used"));
        EXPECT_TRUE(log.Contains(engine::LogType::Warning, "holds no FTUERewards record"));
    }
    ASSERT_NE(DataEditor::SongEndRewards(), nullptr);
    EXPECT_EQ(DataEditor::SongEndRewards()->ServiceId, "a");
    EXPECT_EQ(DataEditor::FTUERewards(), nullptr);
}

}  // namespace
