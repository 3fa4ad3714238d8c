/*
 * Checks how a match is prepared: which song selection applies, who takes part, and what is copied
 * out of the song's content. The fixture loads a small JSON content set, starts a profile and
 * gives the controller a hub holding two stage models. The participant tests set profile or debug
 * values, seed the random generator, call CreatePlayers and read PlayerInfoList, where entry 0 is
 * the player and entries 1 and 2 are the bots. Song parameters come from the static
 * CreateGameParams, whose record is returned first and receives its cover on a later frame.
 */
#include "match_flow/Gameplay/GameFlowController.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "game_settings/Gameplay/GameConfig.h"
#include "match_flow/Gameplay/GameParamsWithLinks.h"
#include "platform/Rendering/Texture2D.h"
#include "platform/Util/Random.h"
#include "profile/AssetHubs/LivePictureLoader.h"
#include "profile/tests/ProfileHarness.h"
#include "view_framework/Folder/TemplateAsset.h"

namespace {

using GameSettings::GameConfig;
using MatchFlow::GameFlowController;
using MatchFlow::GameParamsWithLinks;
using SongSelection = MatchFlow::GameFlowController::SongSelection;

// Three dancers (one without a stage model), four bot names, ten pass levels of 100 points, and a song
// with two intro presets, one outro preset, two show-time presets and a cover.
constexpr const char* kFlowContent = R"({
  "DefaultProfileData": [{"uid": "dp", "key": "dancer", "value": "lina"}],
  "Dancer": [{"uid": "d1", "id": "lina", "resourceId": "Lina", "rarity": 1},
             {"uid": "d2", "id": "max", "resourceId": "Max", "rarity": 2},
             {"uid": "d3", "id": "ghost", "resourceId": "Ghost", "rarity": 1}],
  "DancerList": [{"uid": "dl", "id": "main", "refDancers": ["d1", "d2", "d3"]}],
  "Avatar": [{"uid": "a1", "id": "av1"}, {"uid": "a2", "id": "av2"}, {"uid": "a3", "id": "av3"}],
  "Frame": [{"uid": "f1", "id": "fr1"}, {"uid": "f2", "id": "fr2"}],
  "BotName": [{"uid": "n1", "name": "Ace"}, {"uid": "n2", "name": "Blaze"}, {"uid": "n3", "name": "Comet"},
              {"uid": "n4", "name": "Dash"}],
  "PassLevel": [{"uid": "l0", "requiredPoints": 100}, {"uid": "l1", "requiredPoints": 100},
                {"uid": "l2", "requiredPoints": 100}, {"uid": "l3", "requiredPoints": 100},
                {"uid": "l4", "requiredPoints": 100}, {"uid": "l5", "requiredPoints": 100},
                {"uid": "l6", "requiredPoints": 100}, {"uid": "l7", "requiredPoints": 100},
                {"uid": "l8", "requiredPoints": 100}, {"uid": "l9", "requiredPoints": 100},
                {"uid": "l10", "requiredPoints": 100}],
  "CareerPass": [{"uid": "cp", "id": "default",
                  "refLevels": ["l0", "l1", "l2", "l3", "l4", "l5", "l6", "l7", "l8", "l9", "l10"]}],
  "VCamItem": [{"uid": "vi", "id": "cam_a", "speedFactor": 1, "duration": 2, "delay": 0}],
  "VCamPreset": [{"uid": "p_in1", "id": "in1", "resourceId": "VCam_in1", "refItems": ["vi"]},
                 {"uid": "p_in2", "id": "in2", "resourceId": "VCam_in2", "refItems": ["vi"]},
                 {"uid": "p_out", "id": "out", "resourceId": "VCam_out", "refItems": ["vi"]},
                 {"uid": "p_st1", "id": "st1", "resourceId": "VCam_st1", "refItems": ["vi"]},
                 {"uid": "p_st2", "id": "st2", "resourceId": "VCam_st2", "refItems": ["vi"]}],
  "VCamScaledPreset": [{"uid": "s_in1", "timeScale": 1.5, "refPreset": "p_in1"},
                       {"uid": "s_in2", "timeScale": 3, "refPreset": "p_in2"},
                       {"uid": "s_out", "timeScale": 0.5, "refPreset": "p_out"}],
  "DanceAnimation": [{"uid": "an1", "id": "st_a", "stage": 2}, {"uid": "an2", "id": "st_b", "stage": 2}],
  "Song": [{"uid": "s1", "id": "1001", "title": "First Light", "artist": "Nova", "difficulty": 1, "tempo": 128,
            "audioLink": "http://media/a.ogg", "jsonLink": "http://media/a.json",
            "endingStartLink": "http://media/end.ogg", "endingLoopLink": "",
            "coverImage": {"id": "cover_1001", "name": "cover"},
            "refIntroVCam": ["s_in1", "s_in2"], "refOutroVCam": ["s_out"],
            "refShowTimeVCams": ["p_st2", "p_st1"], "refShowTimeAnimations": ["an2", "an1"]}],
  "SongList": [{"uid": "sl", "id": "main", "refSongs": ["s1"]}]
})";

// The base harness has to be set up before Load and StartProfile, because the profile reads its
// defaults from the loaded content. Test bodies reach into the controller's underscore members
// directly, so renaming those breaks this fixture.
class GameFlowControllerTest : public profile_testing::ProfileHarness {
protected:
    void SetUp() override {
        ProfileHarness::SetUp();
        Load(kFlowContent);
        StartProfile();
        flow->_dancerHub = std::make_shared<DancerHub>();
        // The keys must match the resourceId of the dancers in the content, not their id. "Ghost"
        // is left out on purpose: that dancer can still be drawn from the list but has no model to
        // put on stage.
        for (const char* model : {"Lina", "Max"})
            flow->_dancerHub->modelFolder().assets.emplace_back(
                model, Keltonar::Vantrel::TemplateAsset::Create(engine::Prefab(model)));
    }
    // The bot dancer overrides and the registered pictures are static, so they outlive the
    // fixture. Left uncleared, an override from one test would decide the bots of the next one.
    void TearDown() override {
        GameConfig::BotDancer1.clear();
        GameConfig::BotDancer2.clear();
        LivePictureLoader::Clear();
        ProfileHarness::TearDown();
    }

    ProgressionSection& progression() { return *Profile::Instance()->Progression; }
    // Each pass level costs 100 points, so level L begins at (L - 1) * 100: level 1 needs 0 points
    // and level 10 needs 900. The assertion guards that arithmetic against a change in the
    // content's pass levels. It ends this helper, not the calling test.
    void SetPlayerLevel(int32_t level) {
        Profile::Instance()->CareerPass->GetOrCreateState("default")->CurrentPoints = (level - 1) * 100;
        ASSERT_EQ(progression().Level(), level);
    }
    // Reads song "1001" and the profile anew on each call, so a test must change the profile
    // before calling it. The cast gives null if the factory returns another record type, which is
    // why the first user asserts the pointer.
    std::shared_ptr<GameParamsWithLinks> Params(Match::SongPlayType type = Match::SongPlayType::specific) {
        return std::dynamic_pointer_cast<GameParamsWithLinks>(
            GameFlowController::CreateGameParams(*BalancyDataBinding::GetSong("1001"), type));
    }

    // The test framework builds a new fixture per test, so no selection or player list carries
    // over from an earlier test.
    std::shared_ptr<GameFlowController> flow = std::make_shared<GameFlowController>();
};

TEST_F(GameFlowControllerTest, ASelectionIsOneSongOrARandomOneOfADifficultyOrOfAny) {
    // Three constructors are covered: no argument means any song, a difficulty narrows the random
    // pick, and a string id turns the random pick off.
    const SongSelection any;
    EXPECT_TRUE(any.IsRandom);
    EXPECT_EQ(any.SongId, "");
    EXPECT_FALSE(any.Difficulty);
    const SongSelection hard(LiveContent::SongDifficulty::Hard);
    EXPECT_TRUE(hard.IsRandom);
    EXPECT_EQ(hard.Difficulty, LiveContent::SongDifficulty::Hard);
    const SongSelection song(std::string("1001"));
    EXPECT_FALSE(song.IsRandom);
    EXPECT_EQ(song.SongId, "1001");
    EXPECT_FALSE(song.Difficulty);

    EXPECT_TRUE(flow->SelectionOrDefault().IsRandom) << "no selection reads as any random song";
    EXPECT_FALSE(flow->SelectionOrDefault().Difficulty);
}

TEST_F(GameFlowControllerTest, BotLevelsStayWithinOneOfThePlayersAndNeverBelowOne) {
    // A bot's level is the player's plus or minus one, with 1 as the floor. At level 10 that gives
    // 9, 10 or 11; at level 1 the 0 is lifted to 1, leaving 1 and 2.
    for (const auto& [playerLevel, allowed] :
         {std::pair{1, std::set<int32_t>{1, 2}}, std::pair{10, std::set<int32_t>{9, 10, 11}}}) {
        SCOPED_TRACE(playerLevel);
        SetPlayerLevel(playerLevel);
        // A fixed seed makes the 400 bot levels of each round repeatable, so the set comparison
        // below cannot pass on one run and fail on the next.
        engine::Random::InitState(7);
        std::set<int32_t> seen;
        for (int i = 0; i < 200; ++i) {
            flow->CreatePlayers();
            ASSERT_EQ(flow->PlayerInfoList.size(), 3u);
            EXPECT_EQ(flow->PlayerInfoList[0].Level, playerLevel);
            seen.insert(flow->PlayerInfoList[1].Level);
            seen.insert(flow->PlayerInfoList[2].Level);
        }
        // Comparing whole sets checks both directions: no level falls outside the range, and each
        // permitted level does turn up.
        EXPECT_EQ(seen, allowed);
    }
}

TEST_F(GameFlowControllerTest, AboutSevenBotsInTenAreNamedFromTheListTheOthersGetAPlayerNumber) {
    engine::Random::InitState(1);
    const std::set<std::string> listed{"Ace", "Blaze", "Comet", "Dash"};
    const std::regex numbered(R"(^Player#(\d{4})$)");
    int fromList = 0;
    std::set<std::string> avatars;
    std::set<std::string> frames;
    // Two bots in 500 rounds make 1000 names. At seven in ten about 700 come from the list, with a
    // standard deviation near 14.5, so the bounds 640 and 760 lie roughly four deviations away.
    for (int i = 0; i < 500; ++i) {
        flow->CreatePlayers();
        for (size_t bot = 1; bot <= 2; ++bot) {
            const Match::MatchPlayerInfo& info = flow->PlayerInfoList[bot];
            avatars.insert(info.UserAvatar);
            frames.insert(info.FrameId);
            if (listed.contains(info.UserName)) {
                ++fromList;
                // A listed name carries no number, so the pattern and range checks are skipped for
                // it.
                continue;
            }
            std::smatch number;
            ASSERT_TRUE(std::regex_match(info.UserName, number, numbered)) << info.UserName;
            const int value = std::stoi(number[1]);
            // The pattern already demands four digits; this bound also rules out leading zeros
            // such as 0042. The upper bound is 9998, so 9999 is not an accepted number.
            EXPECT_GE(value, 1000);
            EXPECT_LE(value, 9998);
        }
    }
    EXPECT_GT(fromList, 640);
    EXPECT_LT(fromList, 760);
    // With 1000 bots drawn, each avatar and each frame of the content must appear at least once,
    // and nothing else may.
    EXPECT_EQ(avatars, (std::set<std::string>{"av1", "av2", "av3"}));
    EXPECT_EQ(frames, (std::set<std::string>{"fr1", "fr2"}));
}

TEST_F(GameFlowControllerTest, ThePlayerComesFirstAndADancerWithoutAStageModelBecomesTheDefault) {
    progression().UserName = "Rhythmic";
    progression().UserAvatar = "av2";
    progression().UserFrame = "fr2";
    progression().CurrentDancer = "max";
    engine::Random::InitState(3);
    std::set<std::string> dancers;
    for (int i = 0; i < 100; ++i) {
        flow->CreatePlayers();
        // The fields are name, avatar, level, dancer and frame. The level is 1 because this test
        // gives the player no pass points. Entry 0 must come out the same in each round, since
        // nothing about the player is drawn.
        EXPECT_EQ(flow->PlayerInfoList[0], (Match::MatchPlayerInfo{"Rhythmic", "av2", 1, "max", "fr2"}));
        dancers.insert(flow->PlayerInfoList[1].Dancer);
        dancers.insert(flow->PlayerInfoList[2].Dancer);
    }
    // A drawn "ghost" is replaced by the default dancer "lina" from DefaultProfileData, so two ids
    // remain although the list has three.
    EXPECT_EQ(dancers, (std::set<std::string>{"lina", "max"})) << "the ghost dancer has no model";

    // The debug panel's dancers win over anything drawn, even the default.
    GameConfig::BotDancer1 = "ghost";
    flow->CreatePlayers();
    EXPECT_EQ(flow->PlayerInfoList[1].Dancer, "ghost");
    // The second override is still empty, so this bot is drawn as usual and the model check keeps
    // "ghost" out. Each override touches its own slot.
    EXPECT_NE(flow->PlayerInfoList[2].Dancer, "ghost");
    GameConfig::BotDancer2 = "max";
    flow->CreatePlayers();
    EXPECT_EQ(flow->PlayerInfoList[2].Dancer, "max");
}

TEST_F(GameFlowControllerTest, TheSameSeedGivesTheSameParticipants) {
    // Seeding happens inside the helper, so each call starts from a known state whatever was drawn
    // before. One call collects 20 rounds of three participants, 60 records, and a difference in
    // any field of any of them breaks equality.
    const auto draw = [this](int32_t seed) {
        engine::Random::InitState(seed);
        std::vector<Match::MatchPlayerInfo> all;
        for (int i = 0; i < 20; ++i) {
            flow->CreatePlayers();
            all.insert(all.end(), flow->PlayerInfoList.begin(), flow->PlayerInfoList.end());
        }
        return all;
    };
    const auto first = draw(42);
    EXPECT_EQ(draw(42), first);
    EXPECT_NE(draw(43), first);
}

TEST_F(GameFlowControllerTest, ParametersCopyTheSongAndItsFirstCameraEntries) {
    progression().CurrentDancer = "max";
    // The play type is passed through to the record unchanged. A value other than the helper's
    // default is used so that a hard-coded type would show up here.
    const auto params = Params(Match::SongPlayType::random_diff);
    ASSERT_TRUE(params);
    EXPECT_EQ(params->SongId, "1001");
    EXPECT_EQ(params->SongTitle, "First Light");
    EXPECT_EQ(params->SongArtist, "Nova");
    // The content stores difficulty as the number 1, which reads as Medium.
    EXPECT_EQ(params->SongDifficulty, LiveContent::SongDifficulty::Medium);
    EXPECT_EQ(params->SongTempo, 128);
    EXPECT_EQ(params->SongAudioLink, "http://media/a.ogg");
    EXPECT_EQ(params->SongEndingStartLink, "http://media/end.ogg");
    EXPECT_EQ(params->SongEndingLoopLink, "");
    EXPECT_EQ(params->SongJsonLink, "http://media/a.json");
    EXPECT_EQ(params->SongPlayType, Match::SongPlayType::random_diff);
    EXPECT_EQ(params->SongUniqueType, Match::SongUniqueType::unique);
    EXPECT_EQ(params->IntroVCam.VCamId, "VCam_in1") << "only the first intro entry counts";
    // The scale sits on the scaled preset s_in1, while the camera id comes from the preset it
    // refers to: s_in1 points to p_in1, whose resourceId is "VCam_in1".
    EXPECT_FLOAT_EQ(params->IntroVCam.TimeScale, 1.5f);
    EXPECT_EQ(params->OutroVCam.VCamId, "VCam_out");
    EXPECT_FLOAT_EQ(params->OutroVCam.TimeScale, 0.5f);
    // The order is that of the song's reference list, p_st2 before p_st1, not the order in which
    // the presets are defined. The show-time dances below follow the same rule with an2 before
    // an1.
    EXPECT_EQ(params->ShowTimeVCams, (std::vector<std::string>{"VCam_st2", "VCam_st1"}));
    ASSERT_EQ(params->ShowTimeDances.size(), 2u);
    EXPECT_EQ(params->ShowTimeDances[0]->Id, "st_b");
    EXPECT_EQ(params->ShowTimeDances[1]->Id, "st_a");
    // The list holds the player's current dancer, set at the top of the test.
    EXPECT_EQ(params->DancerIds, (std::vector<std::string>{"max"}));
    EXPECT_FALSE(params->IsSolo);
}

TEST_F(GameFlowControllerTest, ASongPlayedBeforeIsNoLongerUnique) {
    // Building parameters does not itself mark the song as played; that takes AddSongToPlayedList.
    // The second call then sees the id and gives the other type.
    EXPECT_EQ(Params()->SongUniqueType, Match::SongUniqueType::unique);
    progression().AddSongToPlayedList("1001");
    EXPECT_EQ(Params()->SongUniqueType, Match::SongUniqueType::non_unique);
}

TEST_F(GameFlowControllerTest, TheCoverArrivesLaterOnTheSameRecordAtFullResolution) {
    const auto texture = std::make_shared<engine::Texture2D>(512, 512, "cover");
    const auto cover = engine::Sprite::Create(texture, {0, 0, 512, 512});
    // The picture has to be registered under the id in the song's coverImage before parameters are
    // built, since building them is what requests the cover.
    LivePictureLoader::Register("cover_1001", cover);
    const auto params = Params();
    EXPECT_EQ(params->SongCoverImage, nullptr) << "the record is returned before its cover";
    // One frame is enough to deliver the cover. It lands on the record the test already holds, so
    // holders of the record need no second lookup.
    Step();
    EXPECT_EQ(params->SongCoverImage, cover);
    // Full resolution is reached by a flag on the texture itself, so it holds for each user of
    // that texture and not just for this record.
    EXPECT_TRUE(texture->ignoreMipmapLimit());

    // A texture that can no longer be read is left as it is, and a record that is gone gets nothing.
    const auto packed = std::make_shared<engine::Texture2D>(64, 64, "packed");
    packed->MakeNoLongerReadable();
    // Registering the same id again replaces the first cover for requests made from here on.
    LivePictureLoader::Register("cover_1001", engine::Sprite::Create(packed, {0, 0, 64, 64}));
    const auto second = Params();
    // This result is dropped at once, so its cover arrives when no one holds the record any more.
    // The log capture starts before the step so that an error raised by that late arrival would be
    // counted.
    Params();
    engine::testing::LogCapture log;
    Step();
    EXPECT_EQ(second->SongCoverImage->texture(), packed);
    EXPECT_FALSE(packed->ignoreMipmapLimit());
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

}  // namespace
