/*
 * Follows the matchmaking screen from its waiting text through the reveal of two bots to the
 * hand-over, including cancel and lobby music. SetUp prepares the flow, the bot configs and the
 * match parameters before it opens the screen, as the reveal draws on them. Timed behaviour is
 * measured by stepping frames until a condition holds and reading the game time that passed, with
 * ranges where the wait varies. The parameters are shared with the screen, so tests see its
 * changes to them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "match/Bot/BotConfig.h"
#include "match/Bot/BotMatchmakingService.h"
#include "match/Records/CVPGameData.h"
#include "match_flow/Gameplay/GameFlowController.h"
#include "match_flow/Gameplay/GameParamsWithLinks.h"
#include "platform/Audio/AudioClip.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Loop/Time.h"
#include "screens/UI/Screens/FindMatchScreen.h"
#include "screens/UI/Screens/GoToScreen.h"
#include "screens/tests/MenuTest.h"

namespace screens_testing {
namespace {

using Screens::FindMatchScreen;

constexpr const char* kFindMatchScreen = "KView/Screen/FindMatchScreen/";

class FindMatchScreenTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // From another screen, as from home, so the screen shows with its transition.
        OpenMenu();
        flow = menu->assets().gameFlowController;
        flow->_gameData = std::make_shared<Match::CVPGameData>();
        // Three entries: index 0 is left at its defaults, while 1 and 2 are the bots whose dancers
        // are expected in the parameters later.
        flow->PlayerInfoList.resize(3);
        flow->PlayerInfoList[1].Dancer = "kai";
        flow->PlayerInfoList[2].Dancer = "nova";
        // One config per bot. The list is static, so TearDown clears it to keep it from leaking
        // into other tests.
        Match::BotMatchmakingService::cachedBotConfigs = {std::make_shared<Match::BotConfig>(),
                                                          std::make_shared<Match::BotConfig>()};
        params->SongId = "1001";
        params->SongTitle = "First";
        // Starts with the player's dancer alone; the bots' dancers are added when the reveal
        // starts.
        params->DancerIds = {"lina"};
        auto data = std::make_shared<FindMatchScreen::Data>();
        data->GameParams = params;
        Screens::GoToScreen::FindMatch(data);
        Step(2);
        // The tests go through Instance() without checking it, so the fixture stops here if the
        // screen did not come up.
        ASSERT_TRUE(FindMatchScreen::Instance());
    }
    void TearDown() override {
        Match::BotMatchmakingService::cachedBotConfigs.clear();
        MenuTest::TearDown();
    }

    // Steps until the predicate holds; the game time it took.
    template <typename Predicate>
    float SecondsUntil(Predicate predicate, int limit = 1200) {
        const float start = engine::Time::time();
        for (int i = 0; i < limit && !predicate(); ++i)
            Step();
        EXPECT_TRUE(predicate());
        return engine::Time::time() - start;
    }
    // "Bot1" becomes the path KView/Screen/FindMatchScreen/Bot1Slot/Bot1: the slot is the parent,
    // and its child being active is what counts as revealed.
    static bool Revealed(const char* bot) {
        return ActiveAt(std::string(kFindMatchScreen) + bot + "Slot/" + bot);
    }

    std::shared_ptr<MatchFlow::GameFlowController> flow;
    std::shared_ptr<MatchFlow::GameParamsWithLinks> params =
        std::make_shared<MatchFlow::GameParamsWithLinks>();
};

TEST_F(FindMatchScreenTest, TheMatchingTextCyclesEveryHalfSecond) {
    const std::string label = std::string(kFindMatchScreen) + "Matching";
    EXPECT_EQ(TextAt(label), "matching");
    // Waits for the first change, so the next check does not depend on how much of the interval
    // SetUp already used.
    SecondsUntil([&] { return TextAt(label) != "matching"; });
    EXPECT_EQ(TextAt(label), "matching.");
    SecondsUntil([&] { return TextAt(label) == "matching..."; });
    // Timing starts in the frame where the third dot appears, so a whole interval is measured. The
    // tolerance of 0.02 s leaves room for one frame at 60 fps, about 0.017 s.
    EXPECT_NEAR(SecondsUntil([&] { return TextAt(label) == "matching"; }), 0.5f, 0.02f);
}

TEST_F(FindMatchScreenTest, TheFirstMatchRevealsBothBotsWithoutCancelAndHandsOverToTheFlow) {
    // Marks one tutorial topic but not GameplayPvPTutorial, which is what keeps the cancel bar
    // hidden further down.
    Profile::Instance()->Tutorial->MarkTopicDone(TutorialTopic::FirstGameplayTutorial);
    auto reveal = FindMatchScreen::Instance()->WaitAndStartGame();
    // Checked before any frame is stepped, so the bots' dancers have to be added as soon as the
    // call is made, in list order behind the player's.
    EXPECT_EQ(params->DancerIds, (std::vector<std::string>{"lina", "kai", "nova"}));
    EXPECT_TRUE(Revealed("Player"));
    EXPECT_FALSE(Revealed("Bot1"));
    const float first = SecondsUntil([] { return Revealed("Bot1"); });
    EXPECT_GE(first, 1.0f);
    EXPECT_LE(first, 3.4f);
    // Measured from the reveal of the first bot, not from the start, so each bot has its own wait
    // of 1.0 to 3.4 s.
    const float second = SecondsUntil([] { return Revealed("Bot2"); });
    EXPECT_GE(second, 1.0f);
    EXPECT_LE(second, 3.4f);
    EXPECT_FALSE(ActiveAt(std::string(kFindMatchScreen) + "BottomBar"));
    // Both found: logged, then the flow takes the match 2 s later (to its loading screen).
    EXPECT_EQ(SentNamed("matchmaking_found_all").size(), 1u);
    EXPECT_EQ(ParamOf(SentNamed("matchmaking_found_all")[0], "bot_1_diff_type"), "default_bot");
    EXPECT_EQ(SentNamed("fn_s2_matchmaking_found_all").size(), 1u);
    SecondsUntil(
        [] { return Keltonar::Vantrel::KView::GetMainLayerCurrentViewId() == std::string("LoadingScreen"); });
}

TEST_F(FindMatchScreenTest, CancellingAfterTheMatchTutorialStopsTheRevealAndGoesHome) {
    Profile::Instance()->Tutorial->MarkTopicDone(TutorialTopic::FirstGameplayTutorial);
    // With this second topic done as well, the bottom bar with the cancel button is shown.
    Profile::Instance()->Tutorial->MarkTopicDone(TutorialTopic::GameplayPvPTutorial);
    auto reveal = FindMatchScreen::Instance()->WaitAndStartGame();
    Step();
    EXPECT_TRUE(ActiveAt(std::string(kFindMatchScreen) + "BottomBar"));
    // Cancels between the two reveals, so one bot is already visible and the other still pending.
    SecondsUntil([] { return Revealed("Bot1"); });
    FindMatchScreen::Instance()->OnCancelButtonClicked();
    // 300 frames are 5 s at 60 fps, longer than the 3.4 s a reveal may take, so Bot2 would have
    // appeared by now had the reveal gone on.
    Step(300);
    EXPECT_TRUE(reveal.IsCanceled());
    EXPECT_FALSE(Revealed("Bot2"));
    ASSERT_EQ(SentNamed("matchmaking_cancel").size(), 1u);
    EXPECT_EQ(ParamOf(SentNamed("matchmaking_cancel")[0], "cancel_reason"), "cancel_button_clicked");
    EXPECT_TRUE(SentNamed("matchmaking_found_all").empty());
}

TEST_F(FindMatchScreenTest, TheLobbyMusicFadesItsIntroInThenLoopsAndStopsOnHide) {
    // Leaves the screen first, so that the clips below are in place before it is shown again and
    // starts its music.
    Keltonar::Vantrel::KView::Goto("LoadingScreen");
    Step(30);
    FindMatchScreen* screen = FindMatchScreen::Instance();
    // 16000 samples at 8000 a second make a 2 s intro; the loop clip lasts 1 s. Short clips keep
    // the wait for the change-over within the frame limit.
    screen->_audioClipBgmStart = engine::AudioClip::Create("LobbyStart", 8000 * 2, 1, 8000);
    screen->_audioClipBgmLoop = engine::AudioClip::Create("LobbyLoop", 8000, 1, 8000);
    auto data = std::make_shared<FindMatchScreen::Data>();
    data->GameParams = params;
    Screens::GoToScreen::FindMatch(data);
    engine::AudioSource* music = screen->_audioSourceBgm.get();
    SecondsUntil([&] { return music->isPlaying(); });
    EXPECT_EQ(music->clip(), screen->_audioClipBgmStart);
    // Read in the first frame in which music plays, when the fade-in has to be still in its lower
    // half.
    EXPECT_LT(music->volume(), 0.5f);
    SecondsUntil([&] { return music->volume() >= 1.0f; });
    // The intro hands over to the other clip on the same source, and that one has to be set to
    // loop.
    SecondsUntil([&] { return music->clip() == screen->_audioClipBgmLoop; });
    EXPECT_TRUE(music->loop());
    EXPECT_TRUE(music->isPlaying());

    // Hiding fades it out within half a second (sooner when the hidden screen's object goes inactive).
    Keltonar::Vantrel::KView::Goto("LoadingScreen");
    // The half second of the fade plus 0.05 s for frame steps; an earlier stop passes too.
    EXPECT_LE(SecondsUntil([&] { return !music->isPlaying(); }), 0.55f);
}

}  // namespace
}  // namespace screens_testing
