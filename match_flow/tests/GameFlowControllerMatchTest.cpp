/*
 * Runs the game flow from a start or matchmaking call, through the song downloads, to the game
 * screen or the failure popup. The fixture loads content whose song links point at a local media
 * server, and gives the flow, the menus and the gameplay scene the same context and, for flow and
 * scene, the same game data. Tests advance by Frame, which moves the server's hold clock along
 * with the game clock. They then read the outcome from the current view, the loaded scene, the
 * game data and the logged events.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "game_settings/VirtualCamera/VCamPresetObject.h"
#include "game_settings/tests/RecordingAnalytics.h"
#include "match/Bot/BotConfig.h"
#include "match/Bot/BotMatchmakingService.h"
#include "match/Gameplay/CVP/CVPGameConfig.h"
#include "match/Gameplay/CVP/Scene/CVPMatchScene.h"
#include "match/Records/CVPGameData.h"
#include "match_flow/Gameplay/GameFlowController.h"
#include "match_flow/Gameplay/GameParamsWithLinks.h"
#include "match_flow/Scene/GameCoreScene.h"
#include "match_flow/tests/MatchFlowSteps.h"
#include "match_flow/tests/MediaServer.h"
#include "platform/App/Application.h"
#include "platform/Core/Prefab.h"
#include "platform/Core/SceneManager.h"
#include "platform/Loop/Time.h"
#include "platform/Net/WebClient.h"
#include "platform/Serialization/JsonSerializer.h"
#include "profile/AssetHubs/AnimationHub.h"
#include "profile/AssetHubs/VCamHub.h"
#include "profile/Config/BalancyDataBinding.h"
#include "profile/Config/DataEditor.h"
#include "profile/Config/ServerClock.h"
#include "profile/Profile/Profile.h"
#include "profile/Profile/ProfileObject.h"
#include "rhythm_engine/Rhythm/Core/RhythmContext.h"
#include "screens/Scene/MenuScene.h"
#include "screens/Scene/UiBuilder.h"
#include "screens/UI/Common/ViewData.h"
#include "screens/UI/Popups/ConfirmPopup.h"
#include "screens/UI/Screens/ScreenIds.h"
#include "view_framework/UI/KView/KView.h"
#include "view_framework/UI/KView/KViewBaseView.h"

using namespace MatchFlow;
using match_flow_test::Named;
using match_flow_test::SecondsUntil;
using match_flow_test::ValueOf;

namespace {

using Keltonar::Vantrel::KView;

// A home screen with nothing but a view root and the base view component; the tests ask only
// whether it is the current view.
void BareView(engine::GameObject& root, const Screens::MenuAssets&) {
    Screens::UiBuilder::ViewRoot(root);
    root.AddComponent<Keltonar::Vantrel::KViewBaseView>();
}

// The road of a match over the bundled live content, its song links on a loopback media server whose answers
// can be held for a time of the game clock.
class GameFlowControllerMatchTest : public startup_test::AnalyticsTest {
protected:
    void SetUp() override {
        AnalyticsTest::SetUp();
        // The tests depend on downloads, so the network is reported as reachable whatever the
        // machine's real state.
        engine::Application::setInternetReachability(
            engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        // Caches, content and indexes are static and may carry data from an earlier test. They are
        // emptied before the new content goes in, so that no song link or lookup from an old
        // server remains.
        Toolkit::Depotra2::AWebRequestHandle::ClearAllCache();
        LiveContent::DataEditor::Clear();
        BalancyDataBinding::ResetIndexes();
        LoadContent(media.RebasedContent());
        // A fixed server time keeps the results independent of the day on which the tests run.
        LiveContent::ServerClock::Set(1767225600);
        profileFile = std::make_shared<ProfileObject>();
        Profile::Setup(profileFile->Load());
        Profile::Instance()->Initialize(profileFile);
        config->Init();

        Screens::MenuAssets assets = Screens::MenuAssets::CreateDefault();
        context = std::make_shared<Rhythm::RhythmContext>(config);
        assets.gameContext = context;
        // The flow comes ready-made with the menu assets. Its pointer is kept here because the
        // assets are moved into the menu settings further down.
        flow = assets.gameFlowController;
        flow->_rhythmContext = context;
        flow->_gameData = std::make_shared<Match::CVPGameData>();
        flow->_botConfigs = {std::make_shared<Match::BotConfig>(), std::make_shared<Match::BotConfig>()};
        flow->_animationHub = std::make_shared<AnimationHub>();
        for (const auto& animation : LiveContent::DataEditor::DanceAnimations())
            if (animation && !animation->ResourceId.empty())
                flow->_animationHub->animationFolder().assets.emplace_back(
                    animation->ResourceId, std::make_shared<AnimationClipAsset>(
                                               engine::AnimationClip{animation->ResourceId, 4, true}));
        flow->_vCamHub = std::make_shared<VCamHub>();
        for (const auto& preset : LiveContent::DataEditor::VCamPresets())
            if (preset)
                flow->_vCamHub->vCamPresetFolder().assets.emplace_back(
                    preset->ResourceId, std::make_shared<GameSettings::VCamPresetObject>(preset->ResourceId));

        GameCoreScene::Assets scene;
        scene.context = context;
        scene.config = config;
        // Scene and flow share this object: what the flow fills in after the downloads is what the
        // scene plays.
        scene.gameData = flow->_gameData;
        scene.botConfigs = flow->_botConfigs;
        scene.flow = flow;
        scene.outroClip = Match::CVPMatchScene::SilentClip(3);
        // The scene is registered before the menus exist, so it is ready by the time a flow wants
        // to load it.
        GameCoreScene::Register(std::move(scene));

        Screens::MenuScene::Settings settings;
        settings.assets = std::move(assets);
        settings.views = Screens::MenuTemplates::Views();
        settings.views.push_back({Screens::ScreenIds::HomeScreen, Screens::MenuLayer::Screen, &BareView});
        menus = std::make_unique<Screens::MenuScene>(std::move(settings));
    }
    void TearDown() override {
        // Held answers are let go first, since a test may leave requests waiting without end. The
        // menus go next, while the profile and content they were built over are still there.
        media.hold().Release();
        menus.reset();
        engine::SceneManager::ClearRegistry();
        // The bot configurations sit in a static cache and would otherwise reach the next test.
        Match::BotMatchmakingService::cachedBotConfigs.clear();
        Profile::Shutdown();
        LiveContent::ServerClock::Reset();
        LiveContent::DataEditor::Clear();
        BalancyDataBinding::ResetIndexes();
        Toolkit::Depotra2::AWebRequestHandle::ClearAllCache();
        AnalyticsTest::TearDown();
    }

    static void LoadContent(const std::string& document) {
        ASSERT_TRUE(LiveContent::DataEditor::LoadFromJson(document));
    }

    // One frame: the media server's clock, the frame, then every outcome the network owes it.
    void Frame() {
        media.hold().Advance(engine::Time::timeAsDouble());
        Step();
        // The held count goes along because a held answer cannot arrive until the game clock
        // moves, which happens only in the next frame. The limit of 10 seconds is real time and
        // stops a hang.
        ASSERT_TRUE(engine::WebClient::Instance().WaitForOutcomes([this] { return media.hold().heldCount(); },
                                                                  std::chrono::seconds(10)));
    }
    // Returns the time the predicate took to come true, so a test can check a duration as well as
    // an outcome.
    template <typename Predicate>
    float FramesUntil(Predicate predicate) {
        return SecondsUntil(predicate, [this] { Frame(); });
    }

    // The id has to exist in the loaded content, because the song found is dereferenced directly.
    std::shared_ptr<GameParams> Params(const std::string& songId) const {
        return GameFlowController::CreateGameParams(*BalancyDataBinding::GetSong(songId),
                                                    Match::SongPlayType::specific);
    }
    static bool OnScreen(const char* id) {
        // Compares two optionals, so having no current view counts as a mismatch and needs no
        // separate check.
        return KView::GetMainLayerCurrentViewId() == std::optional<std::string>(id);
    }
    static bool DownloadFailedShown() {
        const auto popup = KView::GetTopPopup();
        const auto data = popup ? Screens::ViewData::As<Screens::ConfirmPopup::Data>(popup) : nullptr;
        // Without a popup, or with one that yields no confirm data, the answer is false, so this
        // can be polled from the first frame on.
        return data && data->Title == "Download Failed";
    }
    static bool GameCoreLoaded() { return engine::SceneManager::GetSceneByName("GameCore") != nullptr; }

    match_flow_testing::MediaServer media;
    std::shared_ptr<ProfileObject> profileFile;
    std::shared_ptr<Match::CVPGameConfig> config = std::make_shared<Match::CVPGameConfig>();
    std::shared_ptr<Rhythm::RhythmContext> context;
    std::shared_ptr<GameFlowController> flow;
    std::unique_ptr<Screens::MenuScene> menus;
};

TEST_F(GameFlowControllerMatchTest, TheFourDownloadsRunTogether) {
    // Each answer is held for 2 seconds. Together the downloads need about 2, plus the wait of
    // 0.1; one after another, four would need 8 and miss the upper bound of 2.5 by far.
    media.hold().SetSeconds(2);
    auto start = flow->StartGame(Params("demo_ogg"));
    // The match data is filled right after the downloads, which follow a 0.1 s wait.
    const float took = FramesUntil([&] { return !flow->_gameData->SongJson.empty(); });
    EXPECT_GE(took, 2.1f);
    EXPECT_LT(took, 2.5f);
    // The data is complete before the scene is up, so the screen needs its own wait.
    FramesUntil([&] { return OnScreen(Screens::ScreenIds::GameScreen); });
    EXPECT_TRUE(GameCoreLoaded());
    EXPECT_TRUE(flow->_gameData->SongEndingStartAudio);
}

TEST_F(GameFlowControllerMatchTest, AServerThatNeverAnswersEndsInTheDownloadFailedPopup) {
    // A negative hold keeps the answers back for good, leaving the flow's time-out of 1 as the way
    // out.
    media.hold().SetSeconds(-1);
    flow->_downloadTimeout = 1;
    auto start = flow->StartGame(Params("demo_mp3"));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // This loop is bounded by the wall clock instead of the game clock, so it ends after 10 real
    // seconds even if the popup does not come.
    while (!DownloadFailedShown() && std::chrono::steady_clock::now() < deadline)
        Frame();
    EXPECT_TRUE(DownloadFailedShown());
    EXPECT_FALSE(GameCoreLoaded());
    EXPECT_TRUE(OnScreen(Screens::ScreenIds::HomeScreen));
}

TEST_F(GameFlowControllerMatchTest, AnEmptyChartLinkFailsWithoutARequestAndAnEmptyEndingLinkStillPlays) {
    // The link is a member of the derived parameter type. The cast is unchecked and relies on
    // CreateGameParams building that type.
    auto params = std::static_pointer_cast<GameParamsWithLinks>(Params("demo_mp3"));
    params->SongJsonLink.clear();
    auto failed = flow->StartGame(params);
    FramesUntil(DownloadFailedShown);
    EXPECT_FALSE(GameCoreLoaded());
    // An empty link has to fail before the network is touched, so the server must not have seen a
    // request for the chart.
    EXPECT_EQ(media.Gets("/Charts/demo.json"), 0);

    // "demo_mp3" has no ending clips.
    auto played = flow->StartGame(Params("demo_mp3"));
    FramesUntil([&] { return OnScreen(Screens::ScreenIds::GameScreen); });
    EXPECT_TRUE(GameCoreLoaded());
    // An ending clip is optional: its absence leaves this pointer null while the match still
    // loads, unlike the chart.
    EXPECT_FALSE(flow->_gameData->SongEndingStartAudio);
}

TEST_F(GameFlowControllerMatchTest, MatchmakingLogsTheSongAndASecondStartWhileOneRunsIsRefused) {
    auto matchmaking = flow->FindMatch(Params("demo_ogg"));
    auto second = flow->FindMatch(Params("demo_mp3"));
    // Refused calls return finished tasks without a frame having run. This holds for both entry
    // points: a running matchmaking blocks FindMatch and StartGame alike.
    EXPECT_TRUE(second.IsCompleted());
    auto third = flow->StartGame(Params("demo_mp3"));
    EXPECT_TRUE(third.IsCompleted());
    const auto start = Named(Sent(), "matchmaking_start");
    // Exactly one event, carrying the first song, shows that the refused calls logged nothing and
    // did not replace the running request.
    ASSERT_EQ(start.size(), 1u);
    EXPECT_EQ(ValueOf(start[0], "song_id"), "demo_ogg");
    EXPECT_EQ(ValueOf(start[0], "song_difficulty"), "Normal");
    EXPECT_EQ(ValueOf(start[0], "song_play_type"), "specific");
    EXPECT_EQ(ValueOf(start[0], "user_current_level"),
              std::to_string(Profile::Instance()->Progression->Level()));

    FramesUntil([&] { return OnScreen(Screens::ScreenIds::GameScreen); });
    // Logged before the game screen came up.
    EXPECT_EQ(Named(Sent(), "matchmaking_enter_gameplay").size(), 1u);
    // The parameters were created before the song had been played, so this match counts as unique.
    // Parameters created for the same song afterwards say non_unique, so the match has to be
    // recorded by then.
    EXPECT_EQ(flow->_gameData->SongUniqueType, Match::SongUniqueType::unique);
    EXPECT_EQ(flow->CreateGameParams(*BalancyDataBinding::GetSong("demo_ogg"), Match::SongPlayType::specific)
                  ->SongUniqueType,
              Match::SongUniqueType::non_unique);
}

}  // namespace
