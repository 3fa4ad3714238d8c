/*
 * Checks the bot matchmaking debug overlay at two depths. The info-line functions are called
 * directly and their texts compared, while the drawing tests show the panel, run a frame with
 * Step() and look through the items the GUI recorded. Data comes from JSON handed to Load() and
 * from a profile set up by UseProfile(), and both are shared state that the overlay reads when it
 * builds its lines. Tests that press buttons follow a fixed rhythm: show the view, Step, Click,
 * Step, then read the progression, the save counter or the drawn labels. The parameterised suites
 * reuse the same fixture and vary the screen size, finished matches, streaks or action.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "match/Bot/BotConfig.h"
#include "match/Bot/BotMatchmakingService.h"
#include "match/Gameplay/CVP/Debug/BotMatchmakingDebugView.h"
#include "match/tests/BotTestSupport.h"
#include "match/tests/support/DebugOverlayQueries.h"
#include "platform/App/Screen.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Ref.h"
#include "platform/GUI/GUI.h"
#include "platform/Log/Debug.h"
#include "platform/tests/support/LogCapture.h"
#include "profile/Sorvane/Profile/IProfileSaver.h"
#include "toolkit/com.toolkit.devdeck/BotMatchmakingDebugHook.h"
#include "toolkit/com.toolkit.devdeck/DevDeck2.h"

using namespace Match;

namespace {

using Line = DebugOverlayLine;
using match_test::Drawn;
using match_test::Shows;
using match_test::Texts;

// One screen size and the full set of sizes expected for it. The whole Metrics value is compared
// with ==, so its two float scales must match exactly, which is why they are written as float
// literals such as 0.7f.
struct BotMetricsCase {
    float width;
    float height;
    BotMatchmakingDebugView::Metrics expected;
};

// Needs neither profile nor content, because ComputeMetrics works from the two numbers alone;
// hence it stands on plain TestWithParam and not on the bot fixture.
class BotMatchmakingDebugViewMetricsTest : public ::testing::TestWithParam<BotMetricsCase> {};

// Worked row for 1280x720: 720/1080 is 0.667, which is held at the lowest scale, 0.7. The width is
// then 800 x 0.7 = 560, as that is less than half the screen (640). The scroll height is 720 - 40
// - 170 x 0.7 = 561. The section space is 25 x 0.7 = 17.5, which goes to the even 18. The top and
// bottom button padding is the side padding halved and rounded down, so 15 gives 7 and not 8.
TEST_P(BotMatchmakingDebugViewMetricsTest, SizesFollowTheScreenHeightRoundingHalvesToEven) {
    EXPECT_EQ(BotMatchmakingDebugView::ComputeMetrics(GetParam().width, GetParam().height),
              GetParam().expected);
}

// Fields: style scale, layout scale, box padding, margin, label, header and button fonts, button padding
// (sides, top and bottom), area, header space, scroll height, section space, small space, close and test
// button heights.
INSTANTIATE_TEST_SUITE_P(
    Screens, BotMatchmakingDebugViewMetricsTest,
    ::testing::Values(
        BotMetricsCase{
            1280, 720, {0.7f, 0.7f, 7, 5, 11, 14, 11, 7, 3, {10, 10, 560, 700}, 14, 561, 18, 7, 35, 32}},
        // Half the screen width is narrower than 800.
        BotMetricsCase{
            1440, 1080, {1, 1, 10, 5, 16, 20, 16, 10, 5, {10, 10, 720, 1060}, 20, 870, 25, 10, 50, 45}},
        BotMetricsCase{
            1920, 1080, {1, 1, 10, 5, 16, 20, 16, 10, 5, {10, 10, 800, 1060}, 20, 870, 25, 10, 50, 45}},
        // A narrow screen still gets 400 px.
        BotMetricsCase{
            600, 1080, {1, 1, 10, 5, 16, 20, 16, 10, 5, {10, 10, 400, 1060}, 20, 870, 25, 10, 50, 45}},
        // 1.25: 12.5 and 212.5 and 62.5 go to the even neighbour.
        BotMetricsCase{
            2000,
            1350,
            {1.25f, 1.25f, 12, 5, 20, 25, 20, 12, 6, {10, 10, 1000, 1330}, 25, 1098, 31, 12, 62, 56}},
        BotMetricsCase{
            1080, 2400, {1.5f, 2, 15, 5, 24, 30, 24, 15, 7, {10, 10, 540, 2380}, 40, 2020, 50, 20, 100, 90}},
        // The layout scales up to 2 while the styles stop at 1.5; the width stops at 1000.
        BotMetricsCase{
            4000,
            3000,
            {1.5f, 2, 15, 5, 24, 30, 24, 15, 7, {10, 10, 1000, 2980}, 40, 2620, 50, 20, 100, 90}}));

// Counts the profile's saves.
class CountingSaver final : public Sorvane::Profile::IProfileSaver {
public:
    // Persists nothing; the counter is the only effect, so a test can tell how often an action
    // asked for a save.
    void Save() override { ++saves; }
    int saves = 0;
};

// The doubled braces are fmt's escape for literal JSON braces, and the bool argument prints as
// true or false, which is valid JSON as it stands. The number is padded to two digits, so index 3
// gives "bot03" with botWin true.
std::string BotProfile(int32_t index) {
    return fmt::format(R"({{"uid": "bot{0:02}", "botID": "bot{0:02}", "songDifficulty": 0, "botWin": {1},
        "generalTilePerfectRate": 1, "generalTileCoolRate": 1, "generalTileGreatRate": 1,
        "generalTileMissRate": 1, "spaceBarPerfectRate": 1, "spaceBarCoolRate": 1, "spaceBarGreatRate": 1,
        "spaceBarMissRate": 1}})",
                       index, index % 2 == 1);
}

// Twelve bots, odd ones winning, and one rule for every level whose scenario names them all in order.
std::string TwelveBotScenario() {
    // Both lists are built in one loop so that the position in the scenario equals the bot's
    // number. Tests depend on this: a finished-match count of 11 must lead to bot11.
    std::string profiles;
    std::string scenario;
    for (int32_t i = 0; i < 12; ++i) {
        // The separator goes in front of every entry but the first, since JSON allows no trailing
        // comma.
        profiles += (i > 0 ? ", " : "") + BotProfile(i);
        scenario += fmt::format("{}\"bot{:02}\"", i > 0 ? ", " : "", i);
    }
    // The thresholds of 3 wins and 2 losses are repeated in the expected texts and in the streak
    // cases below, so changing them here means changing those too. Level 1 is the level the test
    // player has.
    return "{\"BotConfig\": [" + profiles +
           "], \"MatchRule\": [{\"uid\": \"rule1\", \"level\": 1, \"winStreakThreshold\": 3, "
           "\"loseStreakThreshold\": 2, \"refBotScenario\": [" +
           scenario + "]}]}";
}

// Base for the tests that need content, a profile or a drawn panel. It adds a counting saver to
// the shared bot fixture and takes the debug panel hook down afterwards.
class BotMatchmakingDebugViewTest : public bot_test::BotTest {
protected:
    void TearDown() override {
        // Runs after each test of this fixture, including those that never installed the hook, so
        // the one installed by the switch test cannot carry over into the next test. It comes
        // before the base clean-up.
        BotMatchmakingDebugHook::Uninstall();
        BotTest::TearDown();
    }

    // A profile with these counts whose saves are counted from here on.
    ProgressionSection& UseProfile(int32_t winStreak, int32_t loseStreak, int32_t gameEndCount) {
        // The order matters. The progression is set first, then the profile gets the counting
        // saver, and the counter is zeroed last, so saves made during the set-up do not show in
        // the totals. The returned reference points into the live profile: a test can change it,
        // or watch it change, without fetching it again.
        SetProgression(winStreak, loseStreak, gameEndCount);
        const auto& profile = Profile::Instance();
        profile->Initialize(saver);
        saver->saves = 0;
        return *profile->Progression;
    }

    // Shared between the test, which reads the counter, and the profile it is passed to.
    // GoogleTest builds a new fixture object per test, so no count is carried along.
    std::shared_ptr<CountingSaver> saver = std::make_shared<CountingSaver>();
};

// Content is loaded on purpose and only the profile is absent. This pins the order of the checks:
// the rule and scenario sections must report the missing profile even though a rule exists.
TEST_F(BotMatchmakingDebugViewTest, WithoutAProfileEverySectionSaysSoAndTheActionsDoNothing) {
    Load(TwelveBotScenario());
    EXPECT_EQ(Texts(BotMatchmakingDebugView::ProgressionInfoLines()),
              (std::vector<std::string>{"📊 Player Progression", "⚠️ Profile not loaded"}));
    EXPECT_EQ(Texts(BotMatchmakingDebugView::MatchRuleInfoLines()),
              (std::vector<std::string>{"📋 Match Rule (Current Level)", "⚠️ Profile not loaded"}));
    EXPECT_EQ(
        Texts(BotMatchmakingDebugView::BotScenarioInfoLines()),
        (std::vector<std::string>{"🎯 Bot Scenario (Index-based Selection)", "⚠️ Profile not loaded"}));
    // The four actions write a log line when they succeed, so an empty log shows that they
    // returned early. The capture starts before Instance(), so creating the view must be silent as
    // well.
    engine::testing::LogCapture log;
    BotMatchmakingDebugView* view = BotMatchmakingDebugView::Instance();
    view->SimulateWin();
    view->SimulateLoss();
    view->ResetStreaks();
    view->IncrementGameEndCount();
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(BotMatchmakingDebugViewTest, WithoutRulesTheRuleAndScenarioSectionsSaySo) {
    // Gets past the profile check, so that the absent rules are the next thing reported. No
    // content is loaded in this test.
    UseProfile(0, 0, 0);
    EXPECT_EQ(Texts(BotMatchmakingDebugView::MatchRuleInfoLines()),
              (std::vector<std::string>{"📋 Match Rule (Current Level)", "⚠️ No MatchRules available"}));
    EXPECT_EQ(Texts(BotMatchmakingDebugView::BotScenarioInfoLines()),
              (std::vector<std::string>{"🎯 Bot Scenario (Index-based Selection)",
                                        "⚠️ No MatchRules available"}));
}

TEST_F(BotMatchmakingDebugViewTest, ARuleAboveThePlayersLevelIsNotFound) {
    Load(R"({"MatchRule": [{"uid": "r5", "level": 5, "winStreakThreshold": 1, "loseStreakThreshold": 1}]})");
    UseProfile(0, 0, 0);
    // The matchmaking service logs an error when it finds no rule for a level. The overlay must
    // look the rule up without logging, and the capture covers both sections to prove it.
    engine::testing::LogCapture log;
    EXPECT_EQ(Texts(BotMatchmakingDebugView::MatchRuleInfoLines()),
              (std::vector<std::string>{"📋 Match Rule (Current Level)", "⚠️ No rule found for Level 1"}));
    EXPECT_EQ(Texts(BotMatchmakingDebugView::BotScenarioInfoLines()),
              (std::vector<std::string>{"🎯 Bot Scenario (Index-based Selection)",
                                        "⚠️ No bot scenario available"}));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(BotMatchmakingDebugViewTest, ProgressionAndRuleShowThePlayersCountsAndTheRuleOfTheLevel) {
    Load(TwelveBotScenario());
    ProgressionSection& progression = UseProfile(2, 0, 7);
    // Set through the reference after the profile is in place; the name still appears, because the
    // lines are built from the live progression at the moment of the call.
    progression.UserName = "Ann";
    EXPECT_EQ(Texts(BotMatchmakingDebugView::ProgressionInfoLines()),
              (std::vector<std::string>{"📊 Player Progression", "Player: Ann", "Level: 1", "Win Streak: 2",
                                        "Lose Streak: 0", "Game End Count: 7"}));
    EXPECT_EQ(Texts(BotMatchmakingDebugView::MatchRuleInfoLines()),
              (std::vector<std::string>{"📋 Match Rule (Current Level)", "✓ Rule Found for Level 1",
                                        "Rule Level: 1", "Win Streak Threshold: 3",
                                        "Lose Streak Threshold: 2", "Bot Scenario Length: 12"}));
}

TEST_F(BotMatchmakingDebugViewTest, ElevenFinishedMatchesOfTwelveListTheFirstTenAndPointAtTheLast) {
    Load(TwelveBotScenario());
    UseProfile(0, 0, 11);
    // Compares whole lines and not just their texts, so the kind of each line and the gap of 5
    // before the list count as well. Index 11 is odd, hence BotWin is True.
    std::vector<Line> expected{Line::Header("🎯 Bot Scenario (Index-based Selection)"),
                               Line::Label("Current Index: 11 / 12"),
                               Line::Label("➡️ Next Bot: bot11"),
                               Line::Label("   BotWin: True"),
                               Line::Space(5),
                               Line::Label("Scenario List:")};
    for (int32_t i = 0; i < 10; ++i)
        expected.push_back(
            Line::Label(fmt::format("  [{0}] bot{0:02} (Win:{1})", i, i % 2 == 1 ? "True" : "False")));
    // Twelve entries less the ten shown. The next bot, number 11, is among those cut off, so no
    // list entry carries the arrow here.
    expected.push_back(Line::Label("... and 2 more"));
    EXPECT_EQ(BotMatchmakingDebugView::BotScenarioInfoLines(), expected);
}

TEST_F(BotMatchmakingDebugViewTest, TheNextEntryIsMarkedInTheList) {
    Load(TwelveBotScenario());
    UseProfile(0, 0, 2);
    // Texts() leaves the spacing line out, so the positions are: 0 header, 1 index, 2 next bot, 3
    // its flag, 4 list title, and scenario entry i at 5 + i. Entry 1 is therefore at 6 and the
    // marked entry 2 at 7.
    const std::vector<std::string> texts = Texts(BotMatchmakingDebugView::BotScenarioInfoLines());
    EXPECT_EQ(texts[2], "➡️ Next Bot: bot02");
    EXPECT_EQ(texts[6], "  [1] bot01 (Win:True)");
    EXPECT_EQ(texts[7], "➡️[2] bot02 (Win:False)");
}

// The expected lines leave out the section header, which the test puts in front because it is the
// same for both cases. The name becomes part of the test's name, so it has to be letters and
// digits.
struct ScenarioCase {
    const char* name;
    int32_t gameEndCount;
    std::vector<std::string> lines;
};

// Adds the parameter through WithParamInterface because the fixture is already a GoogleTest test;
// TestWithParam would bring in a second Test base. The streak, action and screen suites below do
// the same.
class BotMatchmakingDebugViewScenarioTest : public BotMatchmakingDebugViewTest,
                                            public ::testing::WithParamInterface<ScenarioCase> {};

// The rule's scenario names a bot the live content lacks between two it has.
TEST_P(BotMatchmakingDebugViewScenarioTest, AnEntryMissingFromTheLiveContentIsShownAsMissing) {
    // No profile is loaded for "ghost". Its place in the scenario must be kept and not closed up,
    // or bot01 would move from index 2 to 1 and the finished-match count would point at the wrong
    // bot.
    Load("{\"BotConfig\": [" + BotProfile(0) + ", " + BotProfile(1) +
         "], \"MatchRule\": [{\"uid\": \"rule1\", \"level\": 1, \"winStreakThreshold\": 3, "
         "\"loseStreakThreshold\": 2, \"refBotScenario\": [\"bot00\", \"ghost\", \"bot01\"]}]}");
    UseProfile(0, 0, GetParam().gameEndCount);
    std::vector<std::string> expected{"🎯 Bot Scenario (Index-based Selection)"};
    expected.insert(expected.end(), GetParam().lines.begin(), GetParam().lines.end());
    EXPECT_EQ(Texts(BotMatchmakingDebugView::BotScenarioInfoLines()), expected);
}

// A missing entry reads as "(missing)" with a false win flag, both as the next bot and in the
// list. For the negative count the excess is count less length, -1 - 3 = -4, and the section goes
// on to the streak part instead of indexing the list. Both streaks are 0, below 3 and 2, so the
// choice is a random bot.
INSTANTIATE_TEST_SUITE_P(
    Scenarios, BotMatchmakingDebugViewScenarioTest,
    ::testing::Values(ScenarioCase{"NextIsMissing",
                                   1,
                                   {"Current Index: 1 / 3", "➡️ Next Bot: (missing)", "   BotWin: False",
                                    "Scenario List:", "  [0] bot00 (Win:False)",
                                    "➡️[1] (missing) (Win:False)", "  [2] bot01 (Win:True)"}},
                      // A damaged save's negative count is past the scenario, as the matchmaking treats it.
                      ScenarioCase{
                          "NegativeCount",
                          -1,
                          {"Current Index: -1 / 3", "🔄 Scenario exhausted (exceeded by -4)",
                           "━━━ STREAK-BASED SELECTION ━━━", "Current Streaks:", "   Win: 0 (threshold: 3)",
                           "   Lose: 0 (threshold: 2)", "Selection: Random bot"}}),
    [](const ::testing::TestParamInfo<ScenarioCase>& info) { return std::string(info.param.name); });

// Streaks going in, the slots left from the last matchmaking, and the text expected after
// "Selection: ". That text includes line breaks when slots are listed, since the choice and its
// slots form one line of the overlay.
struct StreakCase {
    const char* name;
    int32_t winStreak;
    int32_t loseStreak;
    // Ids of the slots the last matchmaking filled; empty entries are slots left out.
    std::vector<std::string> slots;
    std::string selection;
};

class BotMatchmakingDebugViewStreakTest : public BotMatchmakingDebugViewTest,
                                          public ::testing::WithParamInterface<StreakCase> {};

TEST_P(BotMatchmakingDebugViewStreakTest, AUsedUpScenarioShowsTheStreakChoice) {
    Load(TwelveBotScenario());
    // 14 finished matches against 12 entries put the player 2 past the end, which selects the
    // streak part in all the cases.
    UseProfile(GetParam().winStreak, GetParam().loseStreak, 14);
    // Writes the service's static cache directly in place of running a matchmaking, so the ids are
    // known and not random. The expected texts name just these slots, so the cache has to be empty
    // when the test starts.
    for (const std::string& id : GetParam().slots) {
        if (id.empty()) {
            // An empty slot in the cache must be skipped when the ids are listed, without leaving
            // a blank entry or being dereferenced.
            BotMatchmakingService::cachedBotConfigs.push_back(nullptr);
            continue;
        }
        auto slot = std::make_shared<BotConfig>();
        // Only the id matters here; the slot's own accuracies are handed back to it unchanged.
        BotMatchmakingService::SetBotConfigData(*slot, id, slot->GeneralAccuracy(),
                                                slot->PerfectTileAccuracy());
        BotMatchmakingService::cachedBotConfigs.push_back(slot);
    }
    EXPECT_EQ(Texts(BotMatchmakingDebugView::BotScenarioInfoLines()),
              (std::vector<std::string>{
                  "🎯 Bot Scenario (Index-based Selection)", "Current Index: 14 / 12",
                  "🔄 Scenario exhausted (exceeded by 2)", "━━━ STREAK-BASED SELECTION ━━━",
                  "Current Streaks:", fmt::format("   Win: {} (threshold: 3)", GetParam().winStreak),
                  fmt::format("   Lose: {} (threshold: 2)", GetParam().loseStreak),
                  "Selection: " + GetParam().selection}));
}

// The layout of the slot ids depends on the choice. An easy or hard bot lists them below, one per
// line with a dash, while random bots are joined by commas on the same line and the wording
// changes from "Random bot" to "Random bots:". With 3 wins against a threshold of 3 and 1 loss
// against 2, the win streak alone is reached and the hard bot is shown.
INSTANTIATE_TEST_SUITE_P(
    Streaks, BotMatchmakingDebugViewStreakTest,
    ::testing::Values(
        StreakCase{"BothAtThreshold", 3, 2, {}, "🎁 Easy Bot (BotWin=false) - Help player"},
        StreakCase{"BothAtThresholdWithSlots",
                   3,
                   2,
                   {"bot00", "", "bot02"},
                   "🎁 Easy Bot (BotWin=false) - Help player\n   - bot00\n   - bot02"},
        StreakCase{"WinStreak", 3, 1, {"bot01"}, "💪 Hard Bot (BotWin=true) - Challenge player\n   - bot01"},
        StreakCase{"NeitherWithSlots", 2, 1, {"bot03", "bot05"}, "Random bots: bot03, bot05"},
        StreakCase{"Neither", 2, 1, {}, "Random bot"}),
    [](const ::testing::TestParamInfo<StreakCase>& info) { return std::string(info.param.name); });

// Goes through the drawn button and not the method, to show that one click runs the action once.
// Per press the win streak and the match count go up by one and two saves are made; the lose
// streak of 3 is cleared by the first press.
TEST_F(BotMatchmakingDebugViewTest, PressingSimulateWinTwiceRaisesTheCountsByTwoAndSavesFourTimes) {
    ProgressionSection& progression = UseProfile(0, 3, 4);
    engine::testing::LogCapture log;
    BotMatchmakingDebugView::Instance()->SetVisible(true);
    // Draws the panel once, so the button exists before it is clicked.
    Step();
    engine::GUI::Click("Simulate Win");
    Step();
    engine::GUI::Click("Simulate Win");
    Step();
    EXPECT_EQ(progression.WinStreak, 2);
    EXPECT_EQ(progression.LoseStreak, 0);
    EXPECT_EQ(progression.GameEndCount, 6);
    EXPECT_EQ(saver->saves, 4);
    EXPECT_TRUE(log.Contains("[BotMatchmakingDebugView] Simulated WIN. WinStreak: 2"));
}

// An action as a pointer to a member function, with the progression, the number of saves and the
// log line expected after one call.
struct ActionCase {
    const char* name;
    void (BotMatchmakingDebugView::*action)();
    int32_t winStreak;
    int32_t loseStreak;
    int32_t gameEndCount;
    int saves;
    std::string log;
};

class BotMatchmakingDebugViewActionTest : public BotMatchmakingDebugViewTest,
                                          public ::testing::WithParamInterface<ActionCase> {};

// From a win streak of 2, a lose streak of 1 and 5 finished matches.
TEST_P(BotMatchmakingDebugViewActionTest, EachActionChangesTheProgressionAndSaves) {
    // Both streaks start above zero, which no real run of matches would give, so that each
    // action's clearing of a streak, or leaving it alone, can be seen in the result.
    ProgressionSection& progression = UseProfile(2, 1, 5);
    engine::testing::LogCapture log;
    (BotMatchmakingDebugView::Instance()->*GetParam().action)();
    EXPECT_EQ(progression.WinStreak, GetParam().winStreak);
    EXPECT_EQ(progression.LoseStreak, GetParam().loseStreak);
    EXPECT_EQ(progression.GameEndCount, GetParam().gameEndCount);
    EXPECT_EQ(saver->saves, GetParam().saves);
    EXPECT_TRUE(log.Contains(GetParam().log));
}

// Starting from 2, 1 and 5: a win gives 3, 0 and 6, a loss gives 0, 2 and 6, and both save twice.
// Resetting clears the streaks but keeps the 5 matches, and the plain increment touches only the
// count; these two save once.
INSTANTIATE_TEST_SUITE_P(
    Actions, BotMatchmakingDebugViewActionTest,
    ::testing::Values(ActionCase{"SimulateWin", &BotMatchmakingDebugView::SimulateWin, 3, 0, 6, 2,
                                 "[BotMatchmakingDebugView] Simulated WIN. WinStreak: 3"},
                      ActionCase{"SimulateLoss", &BotMatchmakingDebugView::SimulateLoss, 0, 2, 6, 2,
                                 "[BotMatchmakingDebugView] Simulated LOSS. LoseStreak: 2"},
                      ActionCase{"ResetStreaks", &BotMatchmakingDebugView::ResetStreaks, 0, 0, 5, 1,
                                 "[BotMatchmakingDebugView] Reset streaks to 0"},
                      ActionCase{"IncrementGameEndCount", &BotMatchmakingDebugView::IncrementGameEndCount, 2,
                                 1, 6, 1, "[BotMatchmakingDebugView] GameEndCount incremented to: 6"}),
    [](const ::testing::TestParamInfo<ActionCase>& info) { return std::string(info.param.name); });

TEST_F(BotMatchmakingDebugViewTest, OneInstanceIsCreatedHiddenAndASecondOneRemovesItself) {
    BotMatchmakingDebugView* view = BotMatchmakingDebugView::Instance();
    EXPECT_EQ(view->gameObject()->name(), "[BotMatchmakingDebugView]");
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(BotMatchmakingDebugView::Instance(), view);

    // The extra view takes its whole game object with it, not just the component. The Ref tests
    // false once its object is destroyed, which is checked after a Step.
    engine::Ref<engine::GameObject> other = engine::GameObject::Create("Other");
    other->AddComponent<BotMatchmakingDebugView>();
    Step();
    EXPECT_FALSE(other);
    EXPECT_EQ(BotMatchmakingDebugView::Instance(), view);
}

TEST_F(BotMatchmakingDebugViewTest, TheDebugPanelsSwitchShowsAndHidesTheOverlay) {
    // Connects the debug panel's switch to the view. Without it the calls on DevDeck2 below would
    // have nothing of this view to reach; the fixture's TearDown removes it.
    BotMatchmakingDebugView::InstallDebugPanelHook();
    engine::testing::LogCapture log;
    DevDeck2::Instance()->DebugBotMatchmaking(true);
    BotMatchmakingDebugView* view = BotMatchmakingDebugView::Instance();
    EXPECT_TRUE(view->isVisible());
    DevDeck2::Instance()->DebugBotMatchmaking(false);
    EXPECT_FALSE(view->isVisible());
    // Last seen hidden, so a toggle must show it again.
    view->Toggle();
    EXPECT_TRUE(view->isVisible());
    EXPECT_TRUE(log.Contains("[BotMatchmakingDebugView] Debug view visibility set to: True"));
    EXPECT_TRUE(log.Contains("[BotMatchmakingDebugView] Debug view visibility set to: False"));
}

// The streak choice as drawn; empty when none is.
std::string SelectionShown() {
    // rfind with position 0 can match only at the start, so this is a prefix test. The label
    // returned holds the slot ids as well, as the choice is drawn as one text with line breaks.
    for (const std::string& label : engine::GUI::DrawnLabels())
        if (label.rfind("Selection: ", 0) == 0) return label;
    return {};
}

TEST_F(BotMatchmakingDebugViewTest, HiddenItDrawsNothingAndBuildsNoStyle) {
    BotMatchmakingDebugView* view = BotMatchmakingDebugView::Instance();
    // A frame with the view hidden must cost nothing: no items and no styles. The styles are built
    // during the first frame in which the view is shown, so the flag changes after the second
    // Step.
    Step();
    EXPECT_TRUE(engine::GUI::DrawnItems().empty());
    EXPECT_FALSE(view->stylesInitialized());
    view->SetVisible(true);
    Step();
    EXPECT_TRUE(Shows("🤖 Bot Matchmaking Debug View"));
    EXPECT_TRUE(view->stylesInitialized());
}

// The drawn counterparts of the computed metrics: the panel's area, the font shared by labels and
// test buttons, and the two button heights.
struct BotScreenCase {
    int32_t width;
    int32_t height;
    engine::Rect area;
    int32_t labelFont;
    float closeHeight;
    float testButtonHeight;
};

class BotMatchmakingDebugViewScreenTest : public BotMatchmakingDebugViewTest,
                                          public ::testing::WithParamInterface<BotScreenCase> {};

TEST_P(BotMatchmakingDebugViewScreenTest, ThePanelTakesItsSizesFromTheScreen) {
    const BotScreenCase& c = GetParam();
    // The resolution is set before the panel is drawn, because the sizes under test are those of
    // the frame that follows.
    engine::Screen::SetResolution(c.width, c.height);
    BotMatchmakingDebugView::Instance()->SetVisible(true);
    Step();
    const engine::GUIDrawnItem& area = engine::GUI::DrawnItems().front();
    EXPECT_EQ(area.kind, engine::GUIDrawnItem::Kind::Area);
    EXPECT_EQ(area.rect, c.area);
    // No profile is set up in this test, so the warning is certain to be drawn and serves as a
    // sample label for the font check.
    const engine::GUIDrawnItem* label = Drawn("⚠️ Profile not loaded");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->style.fontSize, c.labelFont);
    const engine::GUIDrawnItem* close = Drawn("Close Debug View");
    ASSERT_NE(close, nullptr);
    EXPECT_FLOAT_EQ(close->rect.height, c.closeHeight);
    const engine::GUIDrawnItem* win = Drawn("Simulate Win");
    const engine::GUIDrawnItem* loss = Drawn("Simulate Loss");
    ASSERT_NE(win, nullptr);
    ASSERT_NE(loss, nullptr);
    EXPECT_FLOAT_EQ(win->rect.height, c.testButtonHeight);
    // The two buttons share one row and must split it evenly.
    EXPECT_FLOAT_EQ(win->rect.width, loss->rect.width);
    EXPECT_EQ(win->style.fontSize, c.labelFont);
}

// On 3000 px the layout scales by 2 while the styles stop at 1.5.
INSTANTIATE_TEST_SUITE_P(Screens, BotMatchmakingDebugViewScreenTest,
                         ::testing::Values(BotScreenCase{1280, 720, {10, 10, 560, 700}, 11, 35, 32},
                                           BotScreenCase{1920, 1080, {10, 10, 800, 1060}, 16, 50, 45},
                                           BotScreenCase{4000, 3000, {10, 10, 1000, 2980}, 24, 100, 90}));

// The kinds and texts of the items drawn directly inside the item at `parent`.
std::vector<std::pair<engine::GUIDrawnItem::Kind, std::string>> ChildrenOf(
    const engine::GUIDrawnItem* parent) {
    const auto items = engine::GUI::DrawnItems();
    // Items refer to their parent by index, and the index is found here as the distance from the
    // start of the list. The pointer must therefore point into the GUI's own list of drawn items;
    // the address of a copied item would give a meaningless number.
    const auto index = static_cast<int32_t>(parent - items.data());
    std::vector<std::pair<engine::GUIDrawnItem::Kind, std::string>> children;
    for (const engine::GUIDrawnItem& item : items)
        if (item.parent == index) children.emplace_back(item.kind, item.text);
    return children;
}

TEST_F(BotMatchmakingDebugViewTest, OnlyTheFirstRowOfTestButtonsHasAGapAndRefreshIsAsTallAsTheRows) {
    using Kind = engine::GUIDrawnItem::Kind;
    // At 1080 px the layout scale is 1, so the test buttons have their unscaled height of 45,
    // which the refresh button is compared with below.
    engine::Screen::SetResolution(1920, 1080);
    BotMatchmakingDebugView::Instance()->SetVisible(true);
    Step();
    const auto items = engine::GUI::DrawnItems();
    const engine::GUIDrawnItem* win = Drawn("Simulate Win");
    const engine::GUIDrawnItem* reset = Drawn("Reset Streaks");
    const engine::GUIDrawnItem* refresh = Drawn("Refresh View");
    const engine::GUIDrawnItem* close = Drawn("Close Debug View");
    // The parents of these items are used as indexes next, so the test stops here if one of them
    // was not drawn.
    ASSERT_TRUE(win && reset && refresh && close);
    const engine::GUIDrawnItem& firstRow = items[static_cast<size_t>(win->parent)];
    const engine::GUIDrawnItem& secondRow = items[static_cast<size_t>(reset->parent)];
    EXPECT_EQ(firstRow.kind, Kind::Horizontal);
    // Children are listed in drawing order, so this also fixes the gap between the two buttons and
    // not before or after them.
    EXPECT_EQ(ChildrenOf(&firstRow),
              (std::vector<std::pair<Kind, std::string>>{
                  {Kind::Button, "Simulate Win"}, {Kind::Space, ""}, {Kind::Button, "Simulate Loss"}}));
    EXPECT_EQ(ChildrenOf(&secondRow),
              (std::vector<std::pair<Kind, std::string>>{{Kind::Button, "Reset Streaks"},
                                                         {Kind::Button, "Increment GameEndCount"}}));
    EXPECT_FLOAT_EQ(refresh->rect.height, 45);
    // The close button is outside the scroll view and as wide as it, within its own margins.
    const engine::GUIDrawnItem& box = items[static_cast<size_t>(close->parent)];
    EXPECT_EQ(box.kind, Kind::Vertical);
    const auto scroll = std::find_if(items.begin(), items.end(), [](const engine::GUIDrawnItem& item) {
        return item.kind == Kind::ScrollView;
    });
    ASSERT_NE(scroll, items.end());
    EXPECT_FLOAT_EQ(close->rect.width,
                    scroll->rect.width - static_cast<float>(close->style.margin.horizontal()));
}

TEST_F(BotMatchmakingDebugViewTest, TheButtonsRunTheActionsAndThePanelShowsWhatTheMatchmakingWouldDo) {
    Load(TwelveBotScenario());
    // Index 11 is the scenario's last entry and one more win reaches the threshold of 3, so a
    // single press moves the panel from the scenario to the streak choice.
    ProgressionSection& progression = UseProfile(2, 0, 11);
    BotMatchmakingDebugView* view = BotMatchmakingDebugView::Instance();
    view->SetVisible(true);
    Step();
    EXPECT_TRUE(Shows("➡️ Next Bot: bot11"));
    EXPECT_TRUE(Shows("Win Streak: 2"));

    // The scenario's last match won: the streak reaches the win threshold.
    engine::GUI::Click("Simulate Win");
    Step();
    EXPECT_EQ(progression.WinStreak, 3);
    EXPECT_EQ(saver->saves, 2);
    EXPECT_TRUE(Shows("Win Streak: 3"));
    EXPECT_TRUE(Shows("Game End Count: 12"));
    // The count is now 12 with 12 entries. The last valid index is 11, so a count equal to the
    // length is already past the end, by 0.
    EXPECT_TRUE(Shows("🔄 Scenario exhausted (exceeded by 0)"));
    EXPECT_EQ(SelectionShown(), "Selection: 💪 Hard Bot (BotWin=true) - Challenge player");

    // The matchmaking fills the slots with winning bots, and the panel lists them.
    std::vector<std::shared_ptr<BotConfig>> slots{std::make_shared<BotConfig>(),
                                                  std::make_shared<BotConfig>()};
    // Six of the twelve bots win and the pick among them is random, so the expected ids are read
    // back from the slots.
    ASSERT_EQ(BotMatchmakingService::PopulateRandomBotConfigs(slots, std::nullopt), 2);
    Step();
    EXPECT_EQ(SelectionShown(), "Selection: 💪 Hard Bot (BotWin=true) - Challenge player\n   - " +
                                    slots[0]->BotId() + "\n   - " + slots[1]->BotId());

    engine::GUI::Click("Reset Streaks");
    Step();
    EXPECT_TRUE(Shows("   Win: 0 (threshold: 3)"));
    // The wording follows the new streaks at once, but the ids are still those of the last
    // matchmaking, because no press on this panel fills the slots again.
    EXPECT_EQ(SelectionShown(), "Selection: Random bots: " + slots[0]->BotId() + ", " + slots[1]->BotId());

    engine::GUI::Click("Simulate Loss");
    Step();
    engine::GUI::Click("Simulate Loss");
    Step();
    EXPECT_TRUE(Shows("   Lose: 2 (threshold: 2)"));
    // Resetting left the count at 12 and the two losses raised it to 14, which is 2 past the end.
    EXPECT_TRUE(Shows("🔄 Scenario exhausted (exceeded by 2)"));
    // The line break at the end of the prefix shows that the slot list follows the choice.
    EXPECT_EQ(SelectionShown().rfind("Selection: 🎁 Easy Bot (BotWin=false) - Help player\n", 0), 0u);

    engine::GUI::Click("Increment GameEndCount");
    Step();
    EXPECT_TRUE(Shows("Game End Count: 15"));

    engine::testing::LogCapture log;
    engine::GUI::Click("Refresh View");
    Step();
    EXPECT_TRUE(log.Contains("[BotMatchmakingDebugView] View refreshed"));

    // The first Step handles the click and hides the view, but that frame had already begun
    // drawing. A second Step gives a frame spent hidden from start to end, and only then must the
    // item list be empty.
    engine::GUI::Click("Close Debug View");
    Step();
    EXPECT_FALSE(view->isVisible());
    Step();
    EXPECT_TRUE(engine::GUI::DrawnItems().empty());
}

}  // namespace
