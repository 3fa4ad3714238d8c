/*
 * Pins down the plain data the match passes around: the defaults of fresh records and static
 * switches, the text of enumeration values, and the JSON form of players and camera shots. The
 * JSON tests write a value and read it back, or feed in bad text and look at the error.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_settings/Gameplay/GameConfig.h"
#include "game_settings/VirtualCamera/CameraConfigList.h"
#include "match/Records/CVPGameData.h"
#include "match/Records/MatchPlayerInfo.h"
#include "match/Records/RankData.h"
#include "match/Records/SongPlayType.h"
#include "match/Records/SongUniqueType.h"
#include "platform/Serialization/JsonError.h"
#include "platform/Serialization/JsonSerializer.h"

using namespace GameSettings;
using namespace Match;

namespace {

TEST(MatchRecordsTest, NewRecordsStartEmpty) {
    EXPECT_EQ(MatchPlayerInfo{}, (MatchPlayerInfo{"", "", 0, "", ""}));
    // A const object without an initialiser compiles only if its type gives its members defaults,
    // so this line checks that too.
    const RankData row;
    EXPECT_EQ(row.Rank, 0);
    EXPECT_TRUE(row.PlayerName.empty());
    EXPECT_FALSE(row.IsPlayer);
    EXPECT_EQ(row.PerfectHits + row.GreatHits + row.CoolHits + row.MissHits + row.Score + row.Streak, 0);

    const CVPGameData data;
    EXPECT_FALSE(data.SongAudio);
    EXPECT_FALSE(data.IntroCamera);
    EXPECT_TRUE(data.DancerObjectTemplates.empty());
    EXPECT_TRUE(data.MatchPlayerInfoList.empty());
    EXPECT_EQ(data.SongPlayType, SongPlayType::specific);
    EXPECT_EQ(data.SongUniqueType, SongUniqueType::unique);
}

// These are static values shared by the whole process, so the test holds only while no earlier
// test has changed them.
TEST(MatchRecordsTest, SwitchesStartAtTheirDefaults) {
    EXPECT_FALSE(GameConfig::DanceAtSpace);
    EXPECT_FALSE(GameConfig::ComboAtSpace);
    EXPECT_EQ(GameConfig::ThemeId, 1);
    EXPECT_FALSE(GameConfig::IsAutoPlay);
    EXPECT_TRUE(GameConfig::BotDancer1.empty());
    EXPECT_TRUE(GameConfig::BotDancer2.empty());
}

TEST(MatchRecordsTest, EnumerationNamesAreTheAnalyticsValues) {
    EXPECT_EQ(ToString(SongPlayType::specific), "specific");
    EXPECT_EQ(ToString(SongPlayType::random_diff), "random_diff");
    EXPECT_EQ(ToString(SongPlayType::random_all), "random_all");
    EXPECT_EQ(ToString(SongUniqueType::unique), "unique");
    EXPECT_EQ(ToString(SongUniqueType::non_unique), "non_unique");
    // A value outside the enumeration gives empty text, not a neighbour's name.
    EXPECT_EQ(ToString(static_cast<SongPlayType>(7)), "");
}

TEST(MatchRecordsTest, ParticipantsAndShotListsReadBackWhatTheyWrite) {
    const std::vector<MatchPlayerInfo> players{{"You", "avatar_1", 3, "dancer_a", "frame_2"},
                                               {"Player#1234", "avatar_4", 2, "dancer_b", ""}};
    EXPECT_EQ(engine::JsonSerializer::FromJson<std::vector<MatchPlayerInfo>>(
                  engine::JsonSerializer::ToJson(players)),
              players);

    // The floats are all exact in binary, so comparing with == after the round trip is not upset
    // by rounding.
    const CameraConfigList list{{{"cam_intro", 0.5f, -1.0f, 0.25f}, {"cam_wide", 2.0f, 3.0f, 0.0f}}, true};
    EXPECT_EQ(engine::JsonSerializer::FromJson<CameraConfigList>(engine::JsonSerializer::ToJson(list)), list);
}

TEST(MatchRecordsTest, ShotListWithAWrongTypeIsAnErrorNamingTheField) {
    // FAIL is reached only if nothing is thrown. The path must carry the list index as well as the
    // field, so that a bad entry can be found in a long shot list.
    try {
        engine::JsonSerializer::FromJson<CameraConfigList>(R"({"CameraConfigs":[{"Duration":"long"}]})");
        FAIL() << "expected an error";
    } catch (const engine::JsonError& error) {
        EXPECT_EQ(error.path(), "CameraConfigs[0].Duration");
    }
}

}  // namespace
