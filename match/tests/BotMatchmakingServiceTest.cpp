/*
 * Runs the matchmaking service on small JSON contents and checks which profiles land in the slots,
 * how many were filled, and which log lines explain the choice. A table of cases covers the
 * selection, from the scenario through the streak rule to the random fallbacks, and separate tests
 * cover copying profiles into slots, logging a slot and the win decision. The helper functions
 * build the JSON text that Load() reads. The service keeps its last slots in a static cache, which
 * the tests compare with the list they passed in.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "match/Bot/BotConfig.h"
#include "match/Bot/BotMatchmakingService.h"
#include "match/tests/BotTestSupport.h"
#include "platform/Log/Debug.h"
#include "platform/tests/support/LogCapture.h"

using namespace Match;

namespace bot_test {
namespace {

using LiveContent::SongDifficulty;

// A live bot profile; the spacebar rates are the general ones in reverse.
std::string BotProfile(const std::string& id, int difficulty, bool botWin, int perfect = 1, int cool = 2,
                       int great = 3, int miss = 4) {
    // Arguments 3 to 6 are used twice, the second time from last to first. With the defaults the
    // general rates are 1, 2, 3, 4 and the spacebar rates 4, 3, 2, 1, so mixing up the two sets,
    // or two rates within one, changes the result.
    return fmt::format(
        R"({{"uid": "{0}", "botID": "{0}", "songDifficulty": {1}, "botWin": {2}, "generalTilePerfectRate": {3},
            "generalTileCoolRate": {4}, "generalTileGreatRate": {5}, "generalTileMissRate": {6},
            "spaceBarPerfectRate": {6}, "spaceBarCoolRate": {5}, "spaceBarGreatRate": {4},
            "spaceBarMissRate": {3}}})",
        id, difficulty, botWin, perfect, cool, great, miss);
}

// The scenario is pasted in as it is, so the caller supplies the quotes and commas, as in
// "\"lose_easy\", \"win_easy\"". Left out, it gives an empty array, which sends the service on to
// the streak rule.
std::string Rule(const std::string& id, int level, int winThreshold, int loseThreshold,
                 const std::string& scenario = "") {
    return "{\"uid\": \"" + id + "\", \"level\": " + std::to_string(level) +
           ", \"winStreakThreshold\": " + std::to_string(winThreshold) +
           ", \"loseStreakThreshold\": " + std::to_string(loseThreshold) + ", \"refBotScenario\": [" +
           scenario + "]}";
}

// Keeps the order of both lists. Tests rely on it when they take live profiles by index, where the
// first of kProfiles is lose_easy and the second win_easy.
std::string Document(const std::vector<std::string>& profiles, const std::vector<std::string>& rules) {
    // Puts a comma before an item once there is text already, so an empty list gives an empty
    // string and the JSON array stays valid.
    auto join = [](const std::vector<std::string>& items) {
        std::string text;
        for (const auto& item : items)
            text += (text.empty() ? "" : ", ") + item;
        return text;
    };
    return "{\"BotConfig\": [" + join(profiles) + "], \"MatchRule\": [" + join(rules) + "]}";
}

// Three profiles, one per flag and difficulty asked for, so each narrowed choice has one answer.
const std::vector<std::string> kProfiles{BotProfile("lose_easy", 0, false), BotProfile("win_easy", 0, true),
                                         BotProfile("win_medium", 1, true)};

// A log entry the case must produce, matched by severity as well as by text.
struct Line {
    engine::LogType type;
    std::string text;
};

// A content document and player state going in, the ids and log lines coming out. Without a
// profile the two streaks and the match count are not used. No difficulty means that no filter by
// difficulty is applied. The number of expected ids is also the number of slots that should be
// filled.
struct MatchmakingCase {
    const char* name;
    std::string document;
    bool hasProfile;
    int32_t winStreak;
    int32_t loseStreak;
    int32_t gameEndCount;
    std::optional<SongDifficulty> difficulty;
    std::vector<std::string> expectedIds;
    std::vector<Line> expectedLines;
};

// GoogleTest prints a parameter with this operator when it finds one in the type's namespace;
// otherwise it would dump the bytes of the whole struct into failure messages.
std::ostream& operator<<(std::ostream& out, const MatchmakingCase& c) {
    return out << c.name;
}

// Short names for the table below. Plain messages have the type Log in the engine.
constexpr auto Info = engine::LogType::Log;
constexpr auto Warning = engine::LogType::Warning;
constexpr auto Error = engine::LogType::Error;

class BotMatchmakingCaseTest : public BotTest, public ::testing::WithParamInterface<MatchmakingCase> {};

TEST_P(BotMatchmakingCaseTest, FillsBothSlotsWithTheChosenProfilesAndSaysWhy) {
    const MatchmakingCase& c = GetParam();
    Load(c.document);
    // Skipped for the case without a profile, so the service meets a null progression.
    if (c.hasProfile) SetProgression(c.winStreak, c.loseStreak, c.gameEndCount);
    // The vector is const but the slots are not: the service writes into the objects the pointers
    // lead to and does not replace them.
    const std::vector<std::shared_ptr<BotConfig>> slots{std::make_shared<BotConfig>(),
                                                        std::make_shared<BotConfig>()};
    // Opened after the set-up, so only what the matchmaking itself logs is looked at.
    engine::testing::LogCapture log;

    const int32_t filled = BotMatchmakingService::PopulateRandomBotConfigs(slots, c.difficulty);

    EXPECT_EQ(filled, static_cast<int32_t>(c.expectedIds.size()));
    std::vector<std::string> ids;
    for (const auto& slot : slots)
        ids.push_back(slot->BotId());
    std::vector<std::string> expectedIds = c.expectedIds;
    // Slots beyond the filled ones must keep the id a new BotConfig starts with. In the case with
    // no profiles the expected list is empty and both entries become "default_bot".
    expectedIds.resize(slots.size(), "default_bot");
    EXPECT_EQ(ids, expectedIds);
    // Compares the pointers, so the cache has to hold the very objects passed in and not equal
    // copies.
    EXPECT_EQ(BotMatchmakingService::cachedBotConfigs, slots);
    // Looks only for the listed lines; further log output does not fail the case.
    for (const Line& line : c.expectedLines)
        EXPECT_TRUE(log.Contains(line.type, line.text)) << line.text;
}

// The player is at level 1, so a rule for level 2 or 5 never applies. The scenario comes first and
// ignores the difficulty: count 2 takes the third entry, win_medium, though Easy was asked for.
// With count 3 of 3 entries it is used up, and 2 losses against a threshold of 2 ask for losing
// bots, of which lose_easy is the only one. Where a filter leaves nothing it is loosened in steps:
// flag and difficulty, then the flag alone, then all the profiles.
INSTANTIATE_TEST_SUITE_P(
    Rules, BotMatchmakingCaseTest,
    ::testing::Values(
        MatchmakingCase{
            "RuleOfTheHighestLevelReached",
            Document(kProfiles, {Rule("r0", 0, 9, 9, "\"lose_easy\""), Rule("r1", 1, 9, 9, "\"win_easy\""),
                                 Rule("r2", 2, 9, 9, "\"win_medium\"")}),
            true,
            0,
            0,
            0,
            std::nullopt,
            {"win_easy", "win_easy"},
            {{Info, "[BotMatchmakingService] Found matching rule for Level: userLevel=1, matchRule.Level=1"},
             {Info, "[BotMatchmakingService] Selected bot from scenario index 0: ID=win_easy, BotWin=True"},
             {Info, "[BotMatchmakingService] Using BotScenario bots for GameEndCount: 0. Selected 2 bots."}}},
        MatchmakingCase{
            "UnsortedRulesTakeTheLastThatQualifies",
            Document(kProfiles, {Rule("r0", 0, 9, 9, "\"lose_easy\""), Rule("r5", 5, 9, 9, "\"win_easy\""),
                                 Rule("r1", 1, 9, 9, "\"win_medium\"")}),
            true,
            0,
            0,
            0,
            std::nullopt,
            {"win_medium", "win_medium"},
            {{Info,
              "[BotMatchmakingService] Found matching rule for Level: userLevel=1, matchRule.Level=1"}}},
        MatchmakingCase{
            "NoRuleForTheLevelGivesRandomBotsOfTheDifficulty",
            Document(kProfiles, {Rule("r5", 5, 9, 9, "\"win_easy\"")}),
            true,
            0,
            0,
            0,
            SongDifficulty::Medium,
            {"win_medium", "win_medium"},
            {{Error, "[BotMatchmakingService] No matching rule found for Level: userLevel=1"},
             {Error, "[BotMatchmakingService] No matching rule found for Level: 1. Using random bots."},
             {Info, "[BotMatchmakingService] Filtered bots by SongDifficulty: Medium. Found 1 bots."}}},
        MatchmakingCase{
            "NoRulesAtAll",
            Document(kProfiles, {}),
            true,
            0,
            0,
            0,
            SongDifficulty::Medium,
            {"win_medium", "win_medium"},
            {{Error, "[BotMatchmakingService] No MatchRules available in BalancyDataBinding"},
             {Error, "[BotMatchmakingService] No matching rule found for Level: 1. Using random bots."}}},
        MatchmakingCase{"NoProfileGivesRandomBots",
                        Document(kProfiles, {Rule("r1", 1, 9, 9)}),
                        false,
                        0,
                        0,
                        0,
                        SongDifficulty::Medium,
                        {"win_medium", "win_medium"},
                        {{Error, "[BotMatchmakingService] ProgressionSection is null. Using random bots."}}},
        MatchmakingCase{
            "ScenarioIndexedByFinishedMatches",
            Document(kProfiles, {Rule("r1", 1, 9, 9, "\"lose_easy\", \"win_easy\", \"win_medium\"")}),
            true,
            0,
            0,
            2,
            SongDifficulty::Easy,
            {"win_medium", "win_medium"},
            {{Info,
              "[BotMatchmakingService] Selected bot from scenario index 2: ID=win_medium, BotWin=True"}}},
        MatchmakingCase{
            "ExhaustedScenarioFallsBackToTheStreakRule",
            Document(kProfiles, {Rule("r1", 1, 3, 2, "\"lose_easy\", \"win_easy\", \"win_medium\"")}),
            true,
            0,
            2,
            3,
            std::nullopt,
            {"lose_easy", "lose_easy"},
            {{Info,
              "[BotMatchmakingService] GameEndCount (3) exceeds BotScenario length (3). Scenario exhausted."},
             {Info,
              "[BotMatchmakingService] BotScenario exhausted or empty. Falling back to streak-based "
              "selection."},
             {Error, "[BotMatchmakingService] SongDifficulty: "},
             {Info, "[BotMatchmakingService] User WinStreak: 0, LoseStreak: 2. Bots should win: False"},
             {Info, "[BotMatchmakingService] Selected 2 bots with BotWin=False"}}},
        MatchmakingCase{
            "NegativeFinishedCountIsAnExhaustedScenario",
            Document(kProfiles, {Rule("r1", 1, 3, 2, "\"win_easy\"")}),
            true,
            0,
            2,
            -1,
            std::nullopt,
            {"lose_easy", "lose_easy"},
            {{Info,
              "[BotMatchmakingService] GameEndCount (-1) exceeds BotScenario length (1). Scenario "
              "exhausted."},
             {Info, "[BotMatchmakingService] User WinStreak: 0, LoseStreak: 2. Bots should win: False"}}},
        MatchmakingCase{
            "ScenarioEntryNamingNoProfile",
            Document(kProfiles, {Rule("r1", 1, 3, 2, "\"missing\"")}),
            true,
            0,
            0,
            0,
            SongDifficulty::Medium,
            {"win_medium", "win_medium"},
            {{Info, "[BotMatchmakingService] Bot at scenario index 0 is null."},
             {Info, "[BotMatchmakingService] User WinStreak: 0, LoseStreak: 0. Return Random Bots"},
             {Info, "[BotMatchmakingService] Filtered bots by SongDifficulty: Medium. Found 1 bots."}}},
        MatchmakingCase{
            "WinStreakAtItsThresholdWinsOverTheLoseStreak",
            Document(kProfiles, {Rule("r1", 1, 3, 2)}),
            true,
            3,
            2,
            0,
            SongDifficulty::Medium,
            {"win_medium", "win_medium"},
            {{Info, "[BotMatchmakingService] BotScenario is null or empty."},
             {Error, "[BotMatchmakingService] SongDifficulty: Medium"},
             {Info, "[BotMatchmakingService] User WinStreak: 3, LoseStreak: 2. Bots should win: True"},
             {Info,
              "[BotMatchmakingService] Filtered bots by BotWin=True and SongDifficulty=Medium. "
              "Found 1 bots."}}},
        MatchmakingCase{"NoWinningProfileOfTheDifficultyKeepsTheFlagOnly",
                        Document({BotProfile("win_medium", 1, true)}, {Rule("r1", 1, 3, 2)}),
                        true,
                        4,
                        0,
                        0,
                        SongDifficulty::Hard,
                        {"win_medium", "win_medium"},
                        {{Warning,
                          "[BotMatchmakingService] No bots found with BotWin=True and SongDifficulty=Hard. "
                          "Using bots with matching BotWin only."}}},
        MatchmakingCase{
            "NoProfileWithTheFlagUsesAll",
            Document({BotProfile("win_medium", 1, true)}, {Rule("r1", 1, 3, 2)}),
            true,
            0,
            5,
            0,
            std::nullopt,
            {"win_medium", "win_medium"},
            {{Error, "[BotMatchmakingService] No bots found with BotWin=False. Using all available bots."}}},
        MatchmakingCase{
            "NoProfileForTheDifficultyUsesAll",
            Document({BotProfile("win_medium", 1, true)}, {Rule("r1", 1, 3, 2)}),
            true,
            0,
            0,
            0,
            SongDifficulty::Easy,
            {"win_medium", "win_medium"},
            {{Warning,
              "[BotMatchmakingService] No bots found for SongDifficulty: Easy. Using all available "
              "bots."}}},
        MatchmakingCase{"NoProfilesAtAll",
                        Document({}, {Rule("r1", 1, 3, 2)}),
                        true,
                        0,
                        0,
                        0,
                        std::nullopt,
                        {},
                        {{Warning, "No bot configurations available in BalancyDataBinding"},
                         {Error, "Mismatch in bot config counts: Balancy=0, Custom=2"}}}),
    [](const ::testing::TestParamInfo<MatchmakingCase>& info) { return std::string(info.param.name); });

// Profiles are not needed here; the empty list is reported as an error and 0 is returned.
TEST_F(BotTest, EmptySlotListIsAnErrorAndFillsNothing) {
    engine::testing::LogCapture log;
    EXPECT_EQ(BotMatchmakingService::PopulateRandomBotConfigs({}, std::nullopt), 0);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Custom BotConfigs list is null or empty"));
}

// Profiles and slots are paired by index. The first slot gets lose_easy, the second is null so its
// profile goes nowhere, and the third has no profile left and keeps its default. One copy
// succeeds, hence the result of 1.
TEST_F(BotTest, CopyingMoreSlotsThanProfilesKeepsTheRestAndNamesTheMismatch) {
    Load(Document(kProfiles, {}));
    const auto& live = BalancyDataBinding::BotConfigs();
    const std::vector<std::shared_ptr<BotConfig>> slots{std::make_shared<BotConfig>(), nullptr,
                                                        std::make_shared<BotConfig>()};
    engine::testing::LogCapture log;

    EXPECT_EQ(BotMatchmakingService::ConvertToCustomBotConfigs({live[0], live[1]}, slots), 1);

    EXPECT_EQ(slots[0]->BotId(), "lose_easy");
    EXPECT_EQ(slots[2]->BotId(), "default_bot");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Custom BotConfig is null"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Mismatch in bot config counts: Balancy=2, Custom=3"));
    // The cache takes the list as it was passed, null entry included, so code that reads it has to
    // expect null slots.
    EXPECT_EQ(BotMatchmakingService::cachedBotConfigs, slots);
}

// The rates 1, 2, 3, 4 add up to 10 and become 0.1 to 0.4. The perfect tile set is taken from the
// spacebar rates, which run the other way, so its perfect rate is 0.4 and its miss rate 0.1. Each
// set is divided by its own sum.
TEST_F(BotTest, CopiedRatesAreNormalisedPerSetWithCoolAndGreatInPlace) {
    Load(Document({BotProfile("spread", 0, false), BotProfile("zero", 0, false, 0, 0, 0, 0)}, {}));
    const auto& live = BalancyDataBinding::BotConfigs();
    auto slot = std::make_shared<BotConfig>();

    ASSERT_TRUE(BotMatchmakingService::ConvertToCustomBotConfig(live[0], slot));
    EXPECT_FLOAT_EQ(slot->GeneralAccuracy().PerfectRate(), 0.1f);
    EXPECT_FLOAT_EQ(slot->GeneralAccuracy().CoolRate(), 0.2f);
    EXPECT_FLOAT_EQ(slot->GeneralAccuracy().GreatRate(), 0.3f);
    EXPECT_FLOAT_EQ(slot->GeneralAccuracy().MissRate(), 0.4f);
    EXPECT_FLOAT_EQ(slot->PerfectTileAccuracy().PerfectRate(), 0.4f);
    EXPECT_FLOAT_EQ(slot->PerfectTileAccuracy().MissRate(), 0.1f);

    // Uses the same slot again, so the earlier id and rates must be overwritten. All the rates are
    // 0 and there is no sum to divide by; the set becomes four equal shares of 0.25, which keeps
    // the slot valid.
    ASSERT_TRUE(BotMatchmakingService::ConvertToCustomBotConfig(live[1], slot));
    EXPECT_EQ(slot->BotId(), "zero");
    EXPECT_EQ(slot->GeneralAccuracy(), BotAccuracyConfig(0.25f, 0.25f, 0.25f, 0.25f));
    EXPECT_TRUE(slot->IsValid());

    engine::testing::LogCapture log;
    // A null profile is logged and answered with false, not dereferenced.
    EXPECT_FALSE(BotMatchmakingService::ConvertToCustomBotConfig(nullptr, slot));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Balancy BotConfig is null"));
}

TEST_F(BotTest, LogsASlotWithTwoDecimals) {
    engine::testing::LogCapture log;
    // Gives one error and nothing else. The lists below are compared in full, so an extra line for
    // the null slot would fail the test.
    BotMatchmakingService::LogBotConfig(nullptr);
    // Left as constructed, so the expected texts also fix the default id and rates of a BotConfig.
    const BotConfig slot;
    BotMatchmakingService::LogBotConfig(&slot);
    EXPECT_EQ(log.messages(engine::LogType::Error),
              std::vector<std::string>{"[BotMatchmakingService] BotConfig is null"});
    EXPECT_EQ(
        log.messages(engine::LogType::Log),
        (std::vector<std::string>{
            "[BotMatchmakingService] Bot ID: default_bot",
            "[BotMatchmakingService] General Accuracy - Perfect: 0.40, Cool: 0.30, Great: 0.20, Miss: 0.10",
            "[BotMatchmakingService] Perfect Tile Accuracy - Perfect: 0.60, Cool: 0.25, Great: 0.10, Miss: "
            "0.05"}));

    // Eighths lie halfway between two hundredths and round up.
    Load(Document({BotProfile("eighths", 0, false, 1, 1, 1, 5)}, {}));
    // The rates 1, 1, 1, 5 add up to 8, giving 0.125 and 0.625. Both are exact in binary, so they
    // are true halves and not just close to them. Plain two-decimal formatting in fmt would round
    // these ties to the even digit, 0.12 and 0.62; the log must show 0.13 and 0.63.
    auto eighths = std::make_shared<BotConfig>();
    ASSERT_TRUE(
        BotMatchmakingService::ConvertToCustomBotConfig(BalancyDataBinding::BotConfigs()[0], eighths));
    // A new capture, because the full list is compared and the first one already holds the lines
    // of the default slot.
    engine::testing::LogCapture rounded;
    BotMatchmakingService::LogBotConfig(eighths.get());
    EXPECT_EQ(
        rounded.messages(engine::LogType::Log),
        (std::vector<std::string>{
            "[BotMatchmakingService] Bot ID: eighths",
            "[BotMatchmakingService] General Accuracy - Perfect: 0.13, Cool: 0.13, Great: 0.13, Miss: 0.63",
            "[BotMatchmakingService] Perfect Tile Accuracy - Perfect: 0.63, Cool: 0.13, Great: 0.13, "
            "Miss: 0.13"}));
}

// The win streak is checked first, so 3 wins and 2 losses, both at their thresholds, give winning
// bots. With the win streak below its threshold, 2 losses give losing ones. Both answers are asked
// for before a draw is scripted, as the thresholds alone decide them.
TEST_F(BotTest, ShouldBotsWinDrawsOnlyWhenNoThresholdIsReached) {
    Load(Document({}, {Rule("r1", 1, 3, 2)}));
    const auto rule = BalancyDataBinding::MatchRules()[0];
    EXPECT_TRUE(BotMatchmakingService::ShouldBotsWin(3, 2, *rule));
    EXPECT_FALSE(BotMatchmakingService::ShouldBotsWin(0, 2, *rule));
    // With both streaks at 0 the answer comes from the random draw, so it is scripted right before
    // each call: the first script leads to winning bots, the second to losing ones.
    ScriptDraws({{0.6f, 1.0f}});
    EXPECT_TRUE(BotMatchmakingService::ShouldBotsWin(0, 0, *rule));
    ScriptDraws({{0.0f, 0.5f}});
    EXPECT_FALSE(BotMatchmakingService::ShouldBotsWin(0, 0, *rule));
}

}  // namespace
}  // namespace bot_test
