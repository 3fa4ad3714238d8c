/*
 * Plays matches in the GameCore scene on autoplay and checks what they leave behind: analytics
 * events, streaks, rewards and the saved profile. SetUp loads the live content file, starts a
 * profile and builds one context, one game data and one flow; Play hands these same objects to the
 * scene together with a generated chart and silent clips. Time then moves through SecondsUntil,
 * which steps until a condition holds and gives the seconds it took. The scene must be loaded by
 * Play before manager() is used.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "game_settings/tests/RecordingAnalytics.h"
#include "match/Bot/BotConfig.h"
#include "match/Bot/BotMatchmakingService.h"
#include "match/Bot/BotScoreManager.h"
#include "match/Gameplay/CVP/CVPExtensions.h"
#include "match/Gameplay/CVP/CVPGameConfig.h"
#include "match/Gameplay/CVP/CVPMatchData.h"
#include "match/Gameplay/CVP/Scene/CVPMatchScene.h"
#include "match/Records/CVPGameData.h"
#include "match_flow/Gameplay/GameFlowController.h"
#include "match_flow/Gameplay/GameStateManager.h"
#include "match_flow/Gameplay/GameUI.h"
#include "match_flow/Scene/GameCoreScene.h"
#include "match_flow/tests/MatchFlowSteps.h"
#include "platform/App/Application.h"
#include "platform/Core/SceneManager.h"
#include "platform/Loop/Time.h"
#include "platform/Serialization/JsonSerializer.h"
#include "platform/tests/support/LogCapture.h"
#include "profile/AssetHubs/LiveAssetLoader.h"
#include "profile/Config/BalancyDataBinding.h"
#include "profile/Config/DataEditor.h"
#include "profile/Config/ServerClock.h"
#include "profile/Profile/Profile.h"
#include "profile/Profile/ProfileObject.h"
#include "rhythm_engine/Rhythm/Core/RhythmContext.h"
#include "toolkit/com.toolkit.utility/KelEventBus.h"

using namespace MatchFlow;
using match_flow_test::Named;
using match_flow_test::SecondsUntil;
using match_flow_test::ValueOf;

namespace {

namespace fs = std::filesystem;

// Three steps up from this source file lead through tests and match_flow to the root that holds
// the data folder. Moving the file to another depth breaks this path.
const fs::path kDataDir = fs::path(__FILE__).parent_path().parent_path().parent_path() / "data";

// Short notes every half second from 1 s; the stage track opens with the intro, turns to action at 2 s and to
// the outro at outroTime.
std::string Chart(int notes, float outroTime) {
    std::string json = R"({"version": "1.0", "format": "cvc", "songMeta": {"songName": "Test", "bpm": 120,
        "nLanes": 3}, "notes": [)";
    for (int i = 0; i < notes; ++i) {
        // Multiples of a half are exact in binary floating point, so the equality tests below are
        // reliable. An outro time off this half-second grid, or past the last note, matches no
        // note and the chart gets no outro: 20 notes end at 10.5 s, so 100 means none.
        const float time = 1 + 0.5f * static_cast<float>(i);
        std::string metas;
        // Later matches overwrite earlier ones, so a note carries one stage at most. Note 0 at 1 s
        // opens the intro and note 2 at 2 s the action.
        if (i == 0) metas = R"({"key": "stage", "value": "intro"})";
        if (time == 2) metas = R"({"key": "stage", "value": "action"})";
        if (time == outroTime) metas = R"({"key": "stage", "value": "outro"})";
        json += (i ? "," : "") + std::string(R"({"time": )") + std::to_string(time) +
                R"(, "type": "short", "lane": )" + std::to_string(1 + i % 3) + R"(, "metas": [)" + metas +
                R"(], "controls": []})";
    }
    return json + "]}";
}

class GameStateManagerTest : public startup_test::AnalyticsTest {
protected:
    void SetUp() override {
        AnalyticsTest::SetUp();
        // Content and the indexes built over it are process-wide. Both are emptied before loading
        // so that lookups cannot return entries from an earlier test's content.
        LiveContent::DataEditor::Clear();
        BalancyDataBinding::ResetIndexes();
        ASSERT_TRUE(LiveContent::DataEditor::LoadFromFile(kDataDir / "LiveContent" / "LiveContent.json"));
        // A fixed server time keeps the results independent of the machine's clock.
        LiveContent::ServerClock::Set(1767225600);
        profileFile = std::make_shared<ProfileObject>();
        Profile::Setup(profileFile->Load());
        Profile::Instance()->Initialize(profileFile);

        config->Init();
        // Every perfect short tile is worth 50: twenty of them make a maximum of 1000.
        config->perfectScore = {50, 20, 10};
        context = std::make_shared<Rhythm::RhythmContext>(config);
        // Flow, context and game data are shared with the scene, so results recorded through the
        // flow concern the match the scene plays. The song id is set on both the flow and the game
        // data and has to agree.
        flow->_rhythmContext = context;
        flow->_gameData = gameData;
        flow->_botConfigs = {std::make_shared<Match::BotConfig>(), std::make_shared<Match::BotConfig>()};
        flow->CurrentSongId = "demo";
        // Three entries stand for the player and the two bots, matching the two bot configs above.
        flow->PlayerInfoList.resize(3);
        Match::BotMatchmakingService::PopulateRandomBotConfigs(flow->_botConfigs, std::nullopt);
        gameData->SongId = "demo";
        gameData->SongTitle = "Demo";
        gameData->SongDifficulty = "Easy";
        gameData->MatchPlayerInfoList.resize(3);
    }
    void TearDown() override {
        // Registered scenes, cached bot configs, the profile, the clock and the content are all
        // static state. They are released here in front of the base teardown so that the next test
        // starts from nothing.
        engine::SceneManager::ClearRegistry();
        Match::BotMatchmakingService::cachedBotConfigs.clear();
        Profile::Shutdown();
        LiveContent::ServerClock::Reset();
        LiveContent::DataEditor::Clear();
        BalancyDataBinding::ResetIndexes();
        AnalyticsTest::TearDown();
    }

    // Loads "GameCore" over the flow's assets with this chart and outro clip, and starts the match on
    // autoplay.
    void Play(int notes, float outroTime, float outroSeconds) {
        gameData->SongJson = Chart(notes, outroTime);
        // The clip outlasts the notes: for 20 notes it is 1 + 10 + 4 = 15 s long, while the last
        // note falls at 10.5 s.
        gameData->SongAudio = Match::CVPMatchScene::SilentClip(1 + 0.5f * static_cast<float>(notes) + 4);
        GameCoreScene::Assets assets;
        assets.context = context;
        assets.config = config;
        assets.gameData = gameData;
        assets.botConfigs = flow->_botConfigs;
        assets.flow = flow;
        assets.outroClip = Match::CVPMatchScene::SilentClip(outroSeconds);
        GameCoreScene::Register(std::move(assets));
        ASSERT_TRUE(
            engine::SceneManager::LoadScene(GameCoreScene::SceneName, engine::LoadSceneMode::Additive));
        // Loading finishes over several frames, so the match is polled for at most 120 of them.
        // The assertion after the loop turns a match that is not ready into a failure instead of
        // an endless wait.
        for (int i = 0; i < 120 && !GameCoreScene::Current()->match().IsReady(); ++i)
            Step();
        ASSERT_TRUE(GameCoreScene::Current()->match().IsReady());
        // Autoplay is switched on before the game starts, so the first note is already played by
        // it.
        context->isAutoPlay = true;
        context->StartGame();
    }
    void Unload() { ASSERT_TRUE(engine::SceneManager::UnloadScene(GameCoreScene::SceneName)); }

    // Dereferences the current scene, so it is valid between Play and Unload.
    GameStateManager& manager() const { return *GameCoreScene::Current()->stateManager(); }
    std::shared_ptr<Match::CVPMatchData> matchData() const {
        return Match::CVPExtensions::cvpMatchData(*context);
    }
    static ProgressionSection& progression() { return *Profile::Instance()->Progression; }

    std::vector<std::string> SentNames() const {
        std::vector<std::string> names;
        for (const auto& event : Sent())
            names.push_back(event.name);
        return names;
    }
    static bool HasKey(const startup_test::SentEvent& event, const std::string& key) {
        return std::any_of(event.params.begin(), event.params.end(),
                           [&](const auto& p) { return p.first == key; });
    }

    std::shared_ptr<ProfileObject> profileFile;
    std::shared_ptr<Match::CVPGameConfig> config = std::make_shared<Match::CVPGameConfig>();
    std::shared_ptr<Rhythm::RhythmContext> context;
    std::shared_ptr<Match::CVPGameData> gameData = std::make_shared<Match::CVPGameData>();
    std::shared_ptr<GameFlowController> flow = std::make_shared<GameFlowController>();
};

TEST_F(GameStateManagerTest, TheOutroOffersItsSkipAtTwoSecondsThenRecordsAndRewardsTheMatch) {
    // The outro begins on the note at 8 s and its clip lasts 3 s: the skip appears after 2 s and
    // goes away 1 s later, when the outro ends.
    Play(20, 8, 3);
    SecondsUntil([&] { return manager().IsInStage("outro"); });
    const auto song_end = Named(Sent(), "song_end");
    ASSERT_EQ(song_end.size(), 1u);
    for (const char* key : {"song_id", "user_song_score", "max_song_score", "match_ranking", "first_streak"})
        EXPECT_TRUE(HasKey(song_end[0], key)) << key;
    // The song_end event goes out as the outro starts, but the match is not counted until the
    // outro is over. A test that reads the count at song_end would find the old value.
    EXPECT_EQ(progression().GameEndCount, 0);

    engine::GameObject* skip = GameCoreScene::Current()->ui()->_skipButton->gameObject();
    EXPECT_NEAR(SecondsUntil([&] { return skip->activeSelf(); }), 2.0f, 0.05f);
    EXPECT_EQ(progression().GameEndCount, 0);
    EXPECT_NEAR(SecondsUntil([&] { return !skip->activeSelf(); }), 1.0f, 0.05f);

    // The match is counted and rewarded in the frame the outro ends.
    EXPECT_EQ(progression().GameEndCount, 1);
    const int32_t score = matchData()->score();
    EXPECT_EQ(progression().GetBestScore("demo"), score);
    ASSERT_EQ(Named(Sent(), "song_result").size(), 1u);
    EXPECT_EQ(ValueOf(Named(Sent(), "song_result")[0], "user_song_score"), std::to_string(score));
    EXPECT_EQ(flow->CreateGameResultData(*matchData()).PlayerResults.size(), 3u);
    // Saved with the count: a new player's first song grants the first-run rewards (200 coins) and marks its
    // tutorial topic.
    std::ifstream in(fs::path(engine::Application::persistentDataPath()) / "p.dat");
    const engine::Json saved = engine::JsonSerializer::Parse(
        std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
    EXPECT_EQ(saved["progression"]["gameEndCount"], 1);
    EXPECT_EQ(saved["inventory"]["items"]["list"][0]["amount"], 200);
    EXPECT_EQ(saved["tutorial"]["done_topics"], engine::Json::array({9002}));
}

TEST_F(GameStateManagerTest, AnOutroClipShorterThanTheSkipDelayEndsTheOutroAtTwoSeconds) {
    // The clip runs 1.5 s, yet the outro lasts until the 2 s skip delay has passed. Its length is
    // therefore the longer of the two: 3 s in the test above, 2 s here.
    Play(20, 8, 1.5f);
    SecondsUntil([&] { return manager().IsInStage("outro"); });
    engine::GameObject* skip = GameCoreScene::Current()->ui()->_skipButton->gameObject();
    bool everShown = false;
    const float took = SecondsUntil([&] {
        // Sampled on each check, so a button that flashes up for a single frame is still caught.
        everShown = everShown || skip->activeSelf();
        return progression().GameEndCount == 1;
    });
    EXPECT_NEAR(took, 2.0f, 0.05f);
    EXPECT_FALSE(everShown);
    EXPECT_FALSE(skip->activeSelf());
}

TEST_F(GameStateManagerTest, AForcedEndPlacesThePlayerAtTheRankAndKeepsTheStreaks) {
    struct Case {
        int32_t rank;
        int32_t winStreak;
        int32_t loseStreak;
    };
    // The cases build on each other, as the profile lives through the whole loop: two wins give
    // streaks 1 and 2, the third place resets wins and starts the losses, and the second place
    // adds to them. Only first place is a win, and reordering the rows changes the expected
    // numbers.
    for (const Case& c : {Case{1, 1, 0}, Case{1, 2, 0}, Case{3, 0, 1}, Case{2, 0, 2}}) {
        Play(20, 100, 3);
        SecondsUntil([&] { return context->audioTime() > 3; });
        // The event is handled within this call. Scores, ranking and streaks are read right after
        // it without stepping a frame.
        Baseplex::Utility::KelEventBus::Trigger<int32_t>(Baseplex::Utility::KelEventHook("FORCE_END_GAME"),
                                                         c.rank);
        const auto data = matchData();
        ASSERT_EQ(data->MaxScore()->TotalMaxScore, 1000);
        const auto& bots = data->BotScoreManager()->Bots();
        const int32_t player = data->score();
        // A forced win gives the player between 700 and 999 of the 1000 possible points, with both
        // bots below.
        if (c.rank == 1) {
            EXPECT_GE(player, 700);
            EXPECT_LE(player, 999);
            EXPECT_LT(bots[0].Score, player);
            EXPECT_LT(bots[1].Score, player);
        } else if (c.rank == 2) {
            // For second place the first bot goes above the player and the second stays below. For
            // third place both go above, still with the first bot ahead of the second.
            EXPECT_GT(bots[0].Score, player);
            EXPECT_LT(bots[1].Score, player);
        } else {
            EXPECT_GT(bots[1].Score, player);
            EXPECT_GT(bots[0].Score, bots[1].Score);
        }
        EXPECT_EQ(data->GetRankingData().front().IsPlayer, c.rank == 1);
        EXPECT_EQ(progression().WinStreak, c.winStreak) << c.rank;
        EXPECT_EQ(progression().LoseStreak, c.loseStreak) << c.rank;
        EXPECT_FALSE(context->IsPlaying());
        // The scene is unloaded so that the next round loads a new one instead of meeting the
        // finished match.
        Unload();
    }
    EXPECT_EQ(progression().GameEndCount, 4);
}

TEST_F(GameStateManagerTest, ATieRanksThePlayerFirstAndCountsAsAWin) {
    Play(20, 100, 3);
    SecondsUntil([&] { return context->audioTime() > 3; });
    const auto data = matchData();
    // The first bot gets exactly the player's score and the second gets 0, so the tie alone
    // decides the order. No frame runs between this and recording, which keeps the scores as set.
    data->BotScoreManager()->SetBotScore(0, data->score());
    data->BotScoreManager()->SetBotScore(1, 0);
    flow->RecordGameResult();
    EXPECT_EQ(progression().WinStreak, 1);
    EXPECT_TRUE(flow->CreateGameResultData(*data).IsWin);
}

TEST_F(GameStateManagerTest, EachPauseDuringPlaySendsASongQuitWithItsPhase) {
    Play(20, 100, 3);
    // The intro runs from 1 s to 2 s, so 1.2 s lies inside it. The second pause at 3 s falls in
    // the action stage, which is reported as "interaction".
    SecondsUntil([&] { return context->audioTime() > 1.2f; });
    engine::Application::SetPaused(true);
    engine::Application::SetPaused(false);
    SecondsUntil([&] { return context->audioTime() > 3; });
    engine::Application::SetPaused(true);
    engine::Application::SetPaused(false);
    const auto quits = Named(Sent(), "song_quit");
    // Two pauses give two events, so resuming sends none.
    ASSERT_EQ(quits.size(), 2u);
    EXPECT_EQ(ValueOf(quits[0], "quit_reason"), "app_pause");
    EXPECT_EQ(ValueOf(quits[0], "quit_phase"), "intro");
    EXPECT_EQ(ValueOf(quits[1], "quit_phase"), "interaction");
}

TEST_F(GameStateManagerTest, SongApAndStartComeOnceAndMeStartFifteenSongSecondsAfterTheFirstAction) {
    // Fifty notes reach 25.5 s, which keeps the match running well past the moment tested. The
    // action starts at 2 s, so me_start is due at 17 s and is checked just before and just after,
    // at 16.9 and 17.1 s.
    Play(50, 100, 3);
    Step();
    EXPECT_EQ(Named(Sent(), "song_ap").size(), 1u);
    SecondsUntil([&] { return context->audioTime() > 2.1f; });
    EXPECT_EQ(Named(Sent(), "song_start").size(), 1u);
    SecondsUntil([&] { return context->audioTime() > 16.9f; });
    EXPECT_TRUE(Named(Sent(), "me_start").empty());
    SecondsUntil([&] { return context->audioTime() > 17.1f; });
    EXPECT_EQ(Named(Sent(), "me_start").size(), 1u);
    // Counted again at the end to show that later stages and frames did not repeat the event.
    EXPECT_EQ(Named(Sent(), "song_ap").size(), 1u);
}

}  // namespace
