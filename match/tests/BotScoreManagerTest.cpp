/*
 * Checks how bots are set up, rolled and scored, from the participant records down to the streak
 * multiplier. In a typical test a chart goes on the rhythm context, a manager is built over shared
 * rate slots, and SimulateBotHit gets one tile at a time; the hits it raises through the shared
 * event system are recorded and compared with an expected list. Rates of 1 and 0 make a roll
 * certain, while mixed rates need the shared random generator to be scripted. The chart must be
 * set before a tile is made, and draws are scripted after the manager is built. The last tests use
 * the bot data alone, without a manager.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "match/Bot/BotConfig.h"
#include "match/Bot/BotData.h"
#include "match/Bot/BotMatchmakingService.h"
#include "match/Bot/BotScoreManager.h"
#include "match/Gameplay/CVP/CVPGameConfig.h"
#include "match/Gameplay/CVP/Events/CVPEventSystem.h"
#include "match/Gameplay/CVP/Tile/ICVPTileView.h"
#include "match/tests/BotTestSupport.h"
#include "platform/Events/Delegate.h"
#include "platform/tests/support/LogCapture.h"
#include "profile/Config/BalancyDataBinding.h"
#include "profile/Config/DataEditor.h"
#include "rhythm_engine/Rhythm/Core/IRhythmTile.h"
#include "rhythm_engine/Rhythm/Core/ListSongNote.h"
#include "rhythm_engine/Rhythm/Core/RhythmContext.h"
#include "rhythm_engine/Rhythm/Core/TileContext.h"
#include "rhythm_engine/Rhythm/System/MetaLogic.h"

using namespace GameSettings;
using namespace Match;
using namespace Rhythm;

namespace bot_test {
namespace {

// The match configuration with its streak table open to tests.
class TableConfig : public CVPGameConfig {
public:
    // Takes both tables as given, without checking that their lengths match, so a test can pair
    // three thresholds with a single multiplier.
    void SetStreakTable(std::vector<int32_t> thresholds, std::vector<int32_t> multipliers) {
        _streakThresholds = std::move(thresholds);
        _streakMultipliers = std::move(multipliers);
    }
};

// A tile view that only says which kind of tile it shows.
class KindView : public IRhythmTile, public ICVPTileView {
public:
    explicit KindView(CVPTileKind kind) : _kind(kind) {}
    RhythmContext* context() const override { return nullptr; }
    void setContext(RhythmContext*) override {}
    const std::shared_ptr<TileContext>& tileContext() const override { return _tile; }
    void setTileContext(std::shared_ptr<TileContext> tile) override { _tile = std::move(tile); }
    void OnAttach(TileContext&) override {}
    void OnDetach() override {}
    void RefreshTileStatus() override {}
    CVPTileKind TileKind() const override { return _kind; }

private:
    CVPTileKind _kind;
    std::shared_ptr<TileContext> _tile;
};

// The same four rates serve regular and spacebar tiles, so the tile kind does not change the odds.
// Slot(1, 0, 0, 0) gives a bot that hits perfect on each roll and Slot(0, 0, 0, 1) one that misses
// on each roll, whatever the random generator returns.
std::shared_ptr<BotConfig> Slot(float perfect, float cool, float great, float miss) {
    auto slot = std::make_shared<BotConfig>();
    BotMatchmakingService::SetBotConfigData(*slot, "test", BotAccuracyConfig(perfect, cool, great, miss),
                                            BotAccuracyConfig(perfect, cool, great, miss));
    return slot;
}

// One recorded bot hit. The tolerance is 0 for a perfect, 1 for a great, 2 for a cool and 99 for a
// miss, so a great (2 points) has a lower number than a cool (1 point).
struct Hit {
    int32_t bot;
    int32_t tolerance;
    int32_t score;
    int32_t streak;
    // Comparing all four fields lets a single EXPECT_EQ on two vectors check the number, order,
    // grade, points and streak of the hits.
    bool operator==(const Hit&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Hit& hit) {
    return out << "{bot " << hit.bot << ", grade " << hit.tolerance << ", " << hit.score << " points, streak "
               << hit.streak << "}";
}

// A chart on a context, a configuration with the default tables and a recorder of bot hits.
class BotScoreManagerTest : public BotTest {
protected:
    void SetUp() override {
        BotTest::SetUp();
        // The event system is shared by the whole test program, so callbacks left by an earlier
        // test would otherwise still fire here.
        CVPEventSystem::Events().ClearAllCallbacks();
        CVPEventSystem::Events().OnBotScoreHit +=
            engine::Delegate<const BotScoreHitData&>::Owned(this, [this](const BotScoreHitData& hit) {
                hits.push_back({hit.BotIndex, hit.ToleranceIndex, hit.Score, hit.Streak});
            });
        // Bots take their avatar from live content when the manager is built. With exactly one
        // avatar loaded, the result is known in advance.
        Load(R"({"Avatar": [{"uid": "a1", "id": "avatar_1"}]})");
        config = std::make_shared<TableConfig>();
        context = std::make_shared<RhythmContext>();
    }
    void TearDown() override {
        // The recording callback captures this fixture, so it has to go before the fixture is
        // destroyed; a later hit would write into a dead vector.
        CVPEventSystem::Events().ClearAllCallbacks();
        BotTest::TearDown();
    }

    // Chart notes as (time, type), sorted and indexed as the engine keeps them.
    void SetChart(const std::vector<std::pair<float, std::string>>& notes) {
        auto chart = std::make_shared<ListSongNote>();
        std::vector<std::shared_ptr<SongNote>> list;
        for (const auto& [time, type] : notes) {
            auto note = std::make_shared<SongNote>();
            note->time = time;
            note->type = type;
            note->lane = 1;
            list.push_back(note);
        }
        // Indexes given to Tile count notes in the sorted order. The charts in these tests are
        // written in ascending time, so the position in the list and the index agree.
        chart->ResetSongNotes(list);
        context->setSongNotes(chart);
    }

    // The tile of chart note index, shown by a view of the given kind.
    std::shared_ptr<TileContext> Tile(int32_t index, CVPTileKind kind = CVPTileKind::Regular) {
        // The tile gets only a raw pointer to its view. The fixture keeps the view alive here, so
        // it outlasts a temporary tile passed straight to SimulateBotHit.
        views.push_back(std::make_unique<KindView>(kind));
        // The note is the chart's own object, looked up by index, so SetChart must have run first.
        // Two calls with the same index give different tiles that share one note.
        auto tile =
            std::make_shared<TileContext>(index, context->songNotes()->GetNoteAt(index), context.get());
        tile->setView(views.back().get());
        return tile;
    }

    // Makes as many bots as there are slots. A test that wants more bots than slots has to call
    // the constructor itself with its own count.
    BotScoreManager Manager(std::vector<std::shared_ptr<BotConfig>> slots,
                            const std::vector<MatchPlayerInfo>& players = {}) {
        return BotScoreManager(config, static_cast<int32_t>(slots.size()), context.get(), slots, players);
    }

    std::shared_ptr<TableConfig> config;
    std::shared_ptr<RhythmContext> context;
    std::vector<std::unique_ptr<KindView>> views;
    std::vector<Hit> hits;
};

TEST_F(BotScoreManagerTest, BotsComeFromTheParticipantRecordsThenFromTheNamePool) {
    engine::testing::LogCapture log;
    // Three bots, two slots and one participant record: bot 0 has a record and a slot, bot 1 only
    // a slot, and bot 2 neither.
    const BotScoreManager manager(config, 3, context.get(), {Slot(1, 0, 0, 0), Slot(1, 0, 0, 0)},
                                  {{"Rin", "avatar_9", 4, "dancer_1", "frame_1"}});

    const auto& bots = manager.Bots();
    ASSERT_EQ(bots.size(), 3u);
    EXPECT_EQ(bots[0].Name, "Rin");
    EXPECT_EQ(bots[0].Level, 4);
    EXPECT_EQ(bots[0].Dancer, "dancer_1");
    // Bot 0 is included on purpose: its record says "avatar_9", which is not in the loaded
    // content, yet it shows "avatar_1" like the others.
    for (const BotData& bot : bots)
        EXPECT_EQ(bot.UserAvatar, "avatar_1");
    for (size_t i : {1u, 2u}) {
        EXPECT_TRUE(
            std::set<std::string>(BotScoreManager::BotNamePool.begin(), BotScoreManager::BotNamePool.end())
                .contains(bots[i].Name));
        EXPECT_EQ(bots[i].Level, 1);
        EXPECT_EQ(bots[i].Dancer, "Default");
    }
    // Both names come from the same pool, so this checks that a name already handed out is not
    // used again.
    EXPECT_NE(bots[1].Name, bots[2].Name);
    // Slots are matched by position: bot 2 is past the end of the two slots and keeps a null
    // configuration.
    EXPECT_FALSE(bots[2].BotConfig);
    EXPECT_TRUE(log.Contains(
        engine::LogType::Warning,
        "[BotScoreManager] Bot 2 (" + bots[2].Name + ") has no BotConfig; it plays with the default rates."));
}

TEST_F(BotScoreManagerTest, MissingAvatarsAndAUsedUpNamePoolGetADefinedLoggedResult) {
    // Undoes the avatar loaded in SetUp, so the manager built below finds none.
    LiveContent::DataEditor::Clear();
    BalancyDataBinding::ResetIndexes();
    engine::testing::LogCapture log;
    const BotScoreManager manager = Manager({Slot(1, 0, 0, 0)});
    EXPECT_EQ(manager.Bots()[0].UserAvatar, "");
    EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                             "[BotScoreManager] No avatars in live content; the bots show none."));

    // Marking the whole pool as used forces the fallback name.
    const std::set<std::string> allUsed(BotScoreManager::BotNamePool.begin(),
                                        BotScoreManager::BotNamePool.end());
    const std::string name = BotScoreManager::GetUniqueBotName(allUsed);
    // "Player" takes six of the ten characters, which leaves a four-character suffix.
    EXPECT_EQ(name.size(), 10u);
    EXPECT_EQ(name.rfind("Player", 0), 0u);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                             "[BotScoreManager] No unused name found in the bot name pool; using " + name));
}

TEST_F(BotScoreManagerTest, BotWithoutASlotStillPlaysWithTheDefaultRates) {
    SetChart({{1.0f, "short"}});
    // One bot and an empty slot list, which the Manager helper cannot express because it derives
    // the count from the slots.
    BotScoreManager manager(config, 1, context.get(), {}, {});
    // A draw below the default perfect rate of 0.4 is a perfect for 3 points. The tile is regular,
    // so the streak stays 0.
    ScriptDraws({{0.0f, 0.39f}});
    manager.SimulateBotHit(*Tile(0));
    EXPECT_EQ(hits, (std::vector<Hit>{{0, 0, 3, 0}}));
}

// One tile rolled by two bots: the draws and the expected hits are both listed in bot order, one
// of each per bot.
struct RollCase {
    const char* name;
    CVPTileKind kind;
    std::vector<Draw> draws;
    std::vector<Hit> expected;
};

std::ostream& operator<<(std::ostream& out, const RollCase& c) {
    return out << c.name;
}

class BotScoreManagerRollTest : public BotScoreManagerTest, public ::testing::WithParamInterface<RollCase> {};

TEST_P(BotScoreManagerRollTest, EachBotDrawsFromItsRatesForTheTileKind) {
    SetChart({{1.0f, "short"}});
    // Two bots on the default slot rates: general 0.4 / 0.3 / 0.2 / 0.1, spacebar 0.6 / 0.25 / 0.1 / 0.05.
    BotScoreManager manager = Manager({std::make_shared<BotConfig>(), std::make_shared<BotConfig>()});
    // Scripted only after the manager exists, so that anything the constructor draws cannot use up
    // a value meant for a roll.
    ScriptDraws(GetParam().draws);
    manager.SimulateBotHit(*Tile(0, GetParam().kind));
    EXPECT_EQ(hits, GetParam().expected);
    // Each bot has rolled once from a score of zero, so its total must equal the points of its
    // single hit.
    for (const Hit& hit : GetParam().expected) {
        const BotData& bot = manager.Bots()[static_cast<size_t>(hit.bot)];
        EXPECT_EQ(bot.MissHits, hit.tolerance == 99 ? 1 : 0);
        EXPECT_EQ(bot.Score, hit.score);
    }
}

// The rates are stacked in the order perfect, cool, great, miss. For regular tiles that puts a
// perfect below 0.4, a cool up to 0.7, a great up to 0.9 and a miss above; for spacebar tiles the
// borders are 0.6, 0.85 and 0.95. The ranges stay 0.01 away from the borders, so rounding cannot
// change a grade. A long tile adds 1 point to a great or a cool, and a first spacebar perfect
// scores 3 times 2.
INSTANTIATE_TEST_SUITE_P(Tiles, BotScoreManagerRollTest,
                         ::testing::Values(RollCase{"RegularPerfectAndMiss",
                                                    CVPTileKind::Regular,
                                                    {{0.0f, 0.39f}, {0.91f, 1.01f}},
                                                    {{0, 0, 3, 0}, {1, 99, 0, 0}}},
                                           RollCase{"RegularCoolBeforeGreat",
                                                    CVPTileKind::Regular,
                                                    {{0.41f, 0.69f}, {0.71f, 0.89f}},
                                                    {{0, 2, 1, 0}, {1, 1, 2, 0}}},
                                           RollCase{"LongAddsItsBonus",
                                                    CVPTileKind::Long,
                                                    {{0.71f, 0.89f}, {0.41f, 0.69f}},
                                                    {{0, 1, 3, 0}, {1, 2, 2, 0}}},
                                           RollCase{"SpacebarUsesItsOwnRates",
                                                    CVPTileKind::Spacebar,
                                                    {{0.0f, 0.59f}, {0.61f, 0.84f}},
                                                    {{0, 0, 6, 1}, {1, 2, 1, 0}}},
                                           RollCase{"SpacebarMiss",
                                                    CVPTileKind::Spacebar,
                                                    {{0.96f, 1.01f}, {0.86f, 0.94f}},
                                                    {{0, 99, 0, 0}, {1, 1, 2, 0}}}),
                         [](const ::testing::TestParamInfo<RollCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, and they must be unique within the suite.
                             return std::string(info.param.name);
                         });

TEST_F(BotScoreManagerTest, SpacebarStreakMultipliesPerfectsAndAGreatEndsIt) {
    SetChart(
        {{1, "perfect"}, {2, "perfect"}, {3, "perfect"}, {4, "perfect"}, {5, "perfect"}, {6, "perfect"}});
    const auto slot = Slot(1, 0, 0, 0);
    BotScoreManager manager = Manager({slot});
    // The streak grows before its multiplier is looked up: streaks 1 and 2 double the 3 points to
    // 6, and streaks 3 to 5 triple them to 9.
    for (int32_t i = 0; i < 5; ++i)
        manager.SimulateBotHit(*Tile(i, CVPTileKind::Spacebar));
    // Changes the slot the manager already holds. The sixth hit turns into a great, so the rates
    // are read at the time of the roll and not copied when the manager is built.
    BotMatchmakingService::SetBotConfigData(*slot, "test", BotAccuracyConfig(0, 0, 1, 0),
                                            BotAccuracyConfig(0, 0, 1, 0));
    manager.SimulateBotHit(*Tile(5, CVPTileKind::Spacebar));

    EXPECT_EQ(hits, (std::vector<Hit>{
                        {0, 0, 6, 1}, {0, 0, 6, 2}, {0, 0, 9, 3}, {0, 0, 9, 4}, {0, 0, 9, 5}, {0, 1, 2, 0}}));
    // 6 + 6 + 9 + 9 + 9 from the perfects, plus 2 for the great, which gets no multiplier.
    EXPECT_EQ(manager.Bots()[0].Score, 41);
    EXPECT_EQ(manager.Bots()[0].PerfectHits, 5);
    EXPECT_EQ(manager.Bots()[0].GreatHits, 1);
}

TEST_F(BotScoreManagerTest, EachNoteIsRolledOncePerRunAndAWarmUpTileNever) {
    SetChart({{1.0f, "short"}});
    BotScoreManager manager = Manager({Slot(1, 0, 0, 0)});
    manager.SimulateBotHit(*Tile(0));
    // Spawned again after a rewind: same note, new tile.
    manager.SimulateBotHit(*Tile(0));
    // The warm-up's throw-away tile is no note of the chart.
    const TileContext warmUp(0, std::make_shared<SongNote>(), context.get());
    // It carries index 0 like the real tile, but its note is a separate object that the chart does
    // not hold.
    manager.SimulateBotHit(warmUp);
    EXPECT_EQ(manager.Bots()[0].Score, 3);
    EXPECT_EQ(hits.size(), 1u);

    // A new run of the song rolls it again on top of the score so far; a new match starts from nothing.
    manager.BeginSongRun();
    manager.SimulateBotHit(*Tile(0));
    EXPECT_EQ(manager.Bots()[0].Score, 6);
    // Reset clears the score and also forgets which notes were rolled; otherwise the same note
    // would give nothing below and the score would stay 0.
    manager.Reset();
    EXPECT_EQ(manager.Bots()[0].Score, 0);
    manager.SimulateBotHit(*Tile(0));
    EXPECT_EQ(manager.Bots()[0].Score, 3);
}

struct HideCase {
    const char* name;
    std::vector<std::pair<float, std::string>> chart;
    // Chart indexes rolled in order.
    std::vector<int32_t> rolled;
    // Hits of the missing bot 0 that raise an event.
    int32_t missEvents;
};

std::ostream& operator<<(std::ostream& out, const HideCase& c) {
    return out << c.name;
}

class BotScoreManagerHideTest : public BotScoreManagerTest, public ::testing::WithParamInterface<HideCase> {};

TEST_P(BotScoreManagerHideTest, AMissSkipsTheStageUpToItsFirstSpacebarNoteForThatBotOnly) {
    // Set after SetUp, which puts the remote configuration back to its defaults; TearDown does so
    // again, so the switch does not leak into other tests.
    RemoteConfigDocument::FirebaseConfig.gameplay_config.hide_after_miss = true;
    SetChart(GetParam().chart);
    auto stage = std::make_shared<MetaLogic>("stage");
    stage->AddNode(0, -1, "intro");
    stage->AddNode(2, -1, "action");
    stage->AddNode(6, -1, "outro");
    stage->Calculate(10.0f);
    // Looked up last well inside the stage: the range is the stage node's own, from 2 to 6.
    stage->Update(3.9f);
    context->RegisterMetaLogic(stage);
    // Bot 0 misses each roll and bot 1 hits each one, so bot 1 shows whether the skipping spills
    // over to another bot.
    BotScoreManager manager = Manager({Slot(0, 0, 0, 1), Slot(1, 0, 0, 0)});

    // The tiles are all of the regular kind here. What marks a spacebar note for the skipping is
    // the type "perfect" in the chart, even when that note is never rolled.
    for (int32_t index : GetParam().rolled)
        manager.SimulateBotHit(*Tile(index));

    int32_t botZeroEvents = 0;
    int32_t botOneEvents = 0;
    for (const Hit& hit : hits)
        ++(hit.bot == 0 ? botZeroEvents : botOneEvents);
    EXPECT_EQ(botZeroEvents, GetParam().missEvents);
    EXPECT_EQ(botOneEvents, static_cast<int32_t>(GetParam().rolled.size()));
    // A skipped note raises no event but still counts as a miss. In the first case bot 0 raises 2
    // events and ends with 3 misses.
    EXPECT_EQ(manager.Bots()[0].MissHits, static_cast<int32_t>(GetParam().rolled.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Stages, BotScoreManagerHideTest,
    ::testing::Values(
        // No spacebar note in the stage: after the miss at 4 the rest of it (5) is skipped; 7 lies beyond it.
        HideCase{"StageWithoutSpacebarNote", {{4, "short"}, {5, "short"}, {7, "short"}}, {0, 1, 2}, 2},
        // The stage's spacebar note (2.5) lies before the miss: nothing after the miss is skipped.
        HideCase{"SpacebarNoteBeforeTheMiss", {{2.5f, "perfect"}, {4, "short"}, {5, "short"}}, {1, 2}, 2},
        // The spacebar note (5) lies after the miss: skipped up to and including it.
        HideCase{"SpacebarNoteAfterTheMiss", {{3, "short"}, {5, "perfect"}, {5.5f, "short"}}, {0, 1, 2}, 2}),
    [](const ::testing::TestParamInfo<HideCase>& info) { return std::string(info.param.name); });

struct MultiplierCase {
    std::vector<int32_t> thresholds;
    std::vector<int32_t> multipliers;
    int32_t streak;
    int32_t expected;
};

std::ostream& operator<<(std::ostream& out, const MultiplierCase& c) {
    return out << "streak " << c.streak;
}

class BotDataMultiplierTest : public BotTest, public ::testing::WithParamInterface<MultiplierCase> {};

// The step is the last threshold the streak has reached, and its position picks the multiplier.
// With thresholds 1, 3, 6, 11 a streak of 5 has reached 3, the second step, so the result is 3.
TEST_P(BotDataMultiplierTest, StepOfTheStreakInTheConfigurationsTable) {
    auto tables = std::make_shared<TableConfig>();
    tables->SetStreakTable(GetParam().thresholds, GetParam().multipliers);
    BotData bot;
    bot.Init(tables, nullptr);
    EXPECT_EQ(bot.GetStreakMultiplier(GetParam().streak), GetParam().expected);
}

const std::vector<int32_t> kThresholds{1, 3, 6, 11};
const std::vector<int32_t> kMultipliers{2, 3, 4, 5};

// A streak below the first threshold gives 1, and one beyond the last keeps the last step. With
// thresholds 2, 3, 4 and the single multiplier 7, a streak of 11 lands on the third step, which
// has no multiplier, so the result is 1 again. An empty threshold table also gives 1.
INSTANTIATE_TEST_SUITE_P(
    Tables, BotDataMultiplierTest,
    ::testing::Values(
        MultiplierCase{kThresholds, kMultipliers, 0, 1}, MultiplierCase{kThresholds, kMultipliers, 1, 2},
        MultiplierCase{kThresholds, kMultipliers, 2, 2}, MultiplierCase{kThresholds, kMultipliers, 3, 3},
        MultiplierCase{kThresholds, kMultipliers, 5, 3}, MultiplierCase{kThresholds, kMultipliers, 6, 4},
        MultiplierCase{kThresholds, kMultipliers, 10, 4}, MultiplierCase{kThresholds, kMultipliers, 11, 5},
        MultiplierCase{kThresholds, kMultipliers, 400, 5}, MultiplierCase{{2, 3, 4}, kMultipliers, 1, 1},
        MultiplierCase{{2, 3, 4}, kMultipliers, 11, 4}, MultiplierCase{{2, 3, 4}, {7}, 11, 1},
        MultiplierCase{{}, kMultipliers, 5, 1}));

TEST(BotDataTest, ResetKeepsWhoTheBotIs) {
    BotData bot;
    bot.Name = "Nova";
    bot.Level = 3;
    bot.AddScore(3, true, true);
    bot.AddPerformanceStats(0);
    bot.AddPerformanceStats(2);
    bot.AddPerformanceStats(99);
    bot.AddMissPerformanceStats();
    // Without a configuration the multiplier is 1.
    EXPECT_EQ(bot.Score, 3);
    EXPECT_EQ(bot.SpacebarStreak, 1);
    // The return value is the points of this hit, not the running total, which was already 3. A
    // hit with both flags off leaves the streak as it was.
    EXPECT_EQ(bot.AddScore(2, false, false), 2);
    EXPECT_EQ(bot.SpacebarStreak, 1);

    bot.Reset();
    EXPECT_EQ(bot.Name, "Nova");
    EXPECT_EQ(bot.Level, 3);
    EXPECT_EQ(bot.Score + bot.PerfectHits + bot.CoolHits + bot.MissHits + bot.SpacebarStreak, 0);
}

}  // namespace
}  // namespace bot_test
