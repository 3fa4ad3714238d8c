/*
 * Checks the debug overlay that lists the maximum score, the player, the bots and the rankings of
 * a running match. The layout sizes and the section lines come from static functions, so they are
 * tested first without drawing, against fixed screens and against the data of a match that was
 * really played. The later fixtures add a debug panel to the match scene, step a frame and inspect
 * the items the GUI drew. The panel's score switch decides whether anything is drawn, and the
 * accuracy lines need the maximum score to have been calculated first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "match/Bot/BotScoreManager.h"
#include "match/Gameplay/CVP/Debug/ScoreDebugView.h"
#include "match/tests/support/DebugOverlayQueries.h"
#include "match/tests/support/MatchSceneFixture.h"
#include "platform/App/Screen.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/SceneManager.h"
#include "platform/GUI/GUI.h"
#include "platform/GUI/GUIStyle.h"
#include "platform/Util/Format.h"
#include "toolkit/com.toolkit.devdeck/DevDeck2.h"

using namespace Match;

namespace {

using Line = DebugOverlayLine;
using match_test::Drawn;
using match_test::Shows;
using match_test::Texts;
using rhythm_test::MakeNote;

// One screen size with the complete layout it must produce.
struct ScoreMetricsCase {
    float width;
    float height;
    ScoreDebugView::Metrics expected;
};

class ScoreDebugViewMetricsTest : public ::testing::TestWithParam<ScoreMetricsCase> {};

TEST_P(ScoreDebugViewMetricsTest, SizesFollowTheScreenHeightRoundingHalvesToEven) {
    // The scale is the height over 1080, held between 0.7 and 1.5 in these cases: 720 gives 0.67
    // and is raised to 0.7, 2400 gives 2.22 and is cut to 1.5. The other sizes follow from it,
    // such as a width of 600 × 0.7 = 420 and a left edge of 1280 - 420 - 10 = 850. The scroll
    // height is the screen height less 150 times the scale, so 720 - 105 = 615.
    EXPECT_EQ(ScoreDebugView::ComputeMetrics(GetParam().width, GetParam().height), GetParam().expected);
}

// Fields: scale, padding, margin, label font, header font, area, header space, scroll height, section space.
INSTANTIATE_TEST_SUITE_P(
    Screens, ScoreDebugViewMetricsTest,
    ::testing::Values(
        ScoreMetricsCase{1280, 720, {0.7f, 7, 5, 11, 14, {850, 10, 420, 700}, 14, 615, 18}},
        ScoreMetricsCase{1920, 1080, {1, 10, 5, 16, 20, {1310, 10, 600, 1060}, 20, 930, 25}},
        ScoreMetricsCase{1080, 2400, {1.5f, 15, 5, 24, 30, {170, 10, 900, 2380}, 30, 2175, 38}},
        // 1.25: 12.5 goes down to 12, 187.5 up to 188; a narrow screen keeps the panel 10 px from the left.
        ScoreMetricsCase{500, 1350, {1.25f, 12, 5, 20, 25, {10, 10, 750, 1330}, 25, 1162, 31}}));

// Each section must accept null match data and still give its header, followed by one warning
// line.
TEST(ScoreDebugViewSectionsTest, EverySectionSaysThereIsNoGameWithoutMatchData) {
    EXPECT_EQ(Texts(ScoreDebugView::MaxScoreSection(nullptr)),
              (std::vector<std::string>{"🎯 Max Score", "⚠️ No active game"}));
    EXPECT_EQ(Texts(ScoreDebugView::PlayerSection(nullptr)),
              (std::vector<std::string>{"👤 Player Score", "⚠️ No active game"}));
    EXPECT_EQ(Texts(ScoreDebugView::BotSection(nullptr)),
              (std::vector<std::string>{"🤖 Bot Scores", "⚠️ No active game"}));
    EXPECT_EQ(Texts(ScoreDebugView::RankingsSection(nullptr)),
              (std::vector<std::string>{"🏆 Current Rankings", "⚠️ No active game"}));
}

// The sections read the real match's scoring after an autoplayed song.
class ScoreDebugViewMatchTest : public match_test::MatchSceneFixture {
protected:
    // Plays five notes, one long and two spacebar among them, with every hit perfect because of
    // autoplay. A failed assertion in here ends this helper but not the test that called it.
    void PlaySong() {
        context().isAutoPlay = true;
        Start({MakeNote(1, 1), MakeNote(1.5f, 2, "long", 1), MakeNote(3, 1, "perfect"), MakeNote(3.5f, 2),
               MakeNote(4, 3, "perfect")});
        ASSERT_TRUE(PlayToEnd());
    }
};

TEST_F(ScoreDebugViewMatchTest, SectionsShowTheScoresAndLeaveOutAccuracyUntilTheMaximumIsKnown) {
    PlaySong();
    const auto data = matchData();
    // Playing a song does not calculate the maximum by itself, so the section still shows its
    // warning.
    EXPECT_EQ(Texts(ScoreDebugView::MaxScoreSection(data.get())),
              (std::vector<std::string>{"🎯 Max Score", "⚠️ Max score not calculated"}));
    std::vector<std::string> player = Texts(ScoreDebugView::PlayerSection(data.get()));
    // The accuracy line would come last, so ending on the miss count shows that it was left out.
    EXPECT_EQ(player.back(), "  Miss: 0");

    data->CalculateMaxScore();
    // The maximum may be dereferenced from here on, since the call above has filled it in.
    const MaxScoreResult& max = *data->MaxScore();
    EXPECT_EQ(Texts(ScoreDebugView::MaxScoreSection(data.get())),
              (std::vector<std::string>{
                  "🎯 Max Score", engine::Format::String("Total Max: {0:N0}", max.TotalMaxScore),
                  engine::Format::String("Regular Tiles Score: {0:N0}", max.RegularTileMaxScore),
                  engine::Format::String("Spacebar Tiles Score: {0:N0}", max.SpacebarTileMaxScore),
                  engine::Format::String("Long Tile Score: {0:N0}", max.LongTileBonusScore)}));

    const std::vector<Line> lines = ScoreDebugView::PlayerSection(data.get());
    EXPECT_EQ(lines[1], Line::PlayerLabel("Player: You"));
    EXPECT_EQ(lines[2], Line::PlayerLabel(engine::Format::String("Total Score: {0:N0}", data->score())));
    // Index 9 is the gap between the header with its eight score lines and the performance block.
    // `Texts` leaves such spaces out, which is why the gap is checked by its index and is absent
    // from the list below.
    EXPECT_EQ(lines[9], Line::Space(10));
    EXPECT_EQ(
        Texts(lines),
        (std::vector<std::string>{
            "👤 Player Score", "Player: You", engine::Format::String("Total Score: {0:N0}", data->score()),
            engine::Format::String("Regular Tiles Score: {0:N0}", data->RegularTileScore()),
            engine::Format::String("Spacebar Tiles Score: {0:N0}", data->TotalSpacebarScore()),
            engine::Format::String("Long Tile Score: {0:N0}", data->LongTileBonusScore()),
            engine::Format::String("Spacebar Streak: {0}", data->SpacebarPerfectStreak()),
            engine::Format::String("Current Sequence: {0:N0}", data->CurrentSequenceScore()),
            engine::Format::String("Sequences Completed: {0}", data->CompletedSequencesCount()),
            "Performance:", "  Perfect: 5", "  Great: 0", "  Cool: 0", "  Miss: 0", "  Accuracy: 100.0%"}));
}

TEST_F(ScoreDebugViewMatchTest, ASoloMatchNamesThePlayerFromItsRecordAndHasNoBots) {
    // The fixture's scene comes with two bots, so it is dropped before a solo scene takes its
    // place. `matchData()` is read after that, to get the data of the new scene.
    scene.reset();
    scene = std::make_unique<CVPMatchScene>(CVPMatchScene::Settings{.botCount = 0});
    ASSERT_TRUE(StepUntil([this] { return scene->IsReady(); }, 120));
    PlaySong();
    const auto data = matchData();
    // The name is set after the song, so the section must read the record when it builds its
    // lines. With bots in the match the label says "You" instead.
    data->PlayerInfo()->UserName = "Ann";
    EXPECT_EQ(ScoreDebugView::PlayerSection(data.get())[1], Line::PlayerLabel("Player: Ann"));
    EXPECT_EQ(Texts(ScoreDebugView::BotSection(data.get())),
              (std::vector<std::string>{"🤖 Bot Scores", "⚠️ No bots in this match"}));
}

TEST_F(ScoreDebugViewMatchTest, AZeroMaximumLeavesOutTheAccuracyLines) {
    PlaySong();
    const auto data = matchData();
    data->CalculateMaxScore();
    // The maximum exists but is zero, which is a different case from one that was not calculated.
    // Accuracy divides by it, so the lines have to be dropped rather than show a meaningless
    // number.
    data->MaxScore()->TotalMaxScore = 0;
    // Matches on the word alone, so that it counts the player's and the bots' lines despite their
    // different indents.
    auto accuracyLines = [](const std::vector<Line>& lines) {
        return std::count_if(lines.begin(), lines.end(), [](const Line& line) {
            return line.text.find("Accuracy") != std::string::npos;
        });
    };
    EXPECT_EQ(accuracyLines(ScoreDebugView::PlayerSection(data.get())), 0);
    EXPECT_EQ(accuracyLines(ScoreDebugView::BotSection(data.get())), 0);
}

TEST_F(ScoreDebugViewMatchTest, BotSectionListsEveryBotWithASpaceBetweenThem) {
    PlaySong();
    const auto data = matchData();
    data->CalculateMaxScore();
    const std::vector<Line> lines = ScoreDebugView::BotSection(data.get());
    const auto& bots = data->BotScoreManager()->Bots();
    ASSERT_EQ(bots.size(), 2u);
    // Builds the complete expected list, so the comparison at the end covers line kinds, spaces
    // and order as well as the texts.
    std::vector<Line> expected{Line::Header("🤖 Bot Scores")};
    for (size_t i = 0; i < bots.size(); ++i) {
        const BotData& bot = bots[i];
        // The space goes before each bot except the first, so none follows the header or the last
        // bot.
        if (i > 0) expected.push_back(Line::Space(15));
        // Bots are numbered from 1 on screen, while the list counts from 0.
        expected.push_back(
            Line::BotLabel(engine::Format::String("Bot {0}: {1}", static_cast<int32_t>(i + 1), bot.Name)));
        // The accuracy here is the bot's score as a percentage of the maximum score, not its share
        // of perfect hits. Both values become floats first, as integer division would cut the
        // result down to 0 or 1.
        for (const std::string& text :
             {engine::Format::String("  Score: {0:N0}", bot.Score),
              engine::Format::String("  Spacebar Streak: {0}", bot.SpacebarStreak),
              std::string("  Performance:"), engine::Format::String("    Perfect: {0}", bot.PerfectHits),
              engine::Format::String("    Great: {0}", bot.GreatHits),
              engine::Format::String("    Cool: {0}", bot.CoolHits),
              engine::Format::String("    Miss: {0}", bot.MissHits),
              engine::Format::String(
                  "    Accuracy: {0:F1}%",
                  static_cast<float>(bot.Score) / static_cast<float>(data->MaxScore()->TotalMaxScore) * 100)})
            expected.push_back(Line::Label(text));
    }
    EXPECT_EQ(lines, expected);
}

TEST_F(ScoreDebugViewMatchTest, RankingsMarkThePlayerAndGiveMedalsToTheTopThree) {
    PlaySong();
    const auto data = matchData();
    const std::vector<Line> lines = ScoreDebugView::RankingsSection(data.get());
    const auto ranking = data->GetRankingData();
    // One header, then two lines for each row: row i has its name at 1 + 2i and its score at 2 +
    // 2i, so row 1 is found at 3 and 4.
    ASSERT_EQ(lines.size(), 1 + 2 * ranking.size());
    const char* medals[] = {"🥇", "🥈", "🥉"};
    for (size_t i = 0; i < ranking.size(); ++i) {
        const RankData& row = ranking[i];
        // Ranks count from 1, so rank 1 takes the first medal. The array has three entries, enough
        // for the player and two bots, and a larger field would need names without a medal here.
        const std::string name =
            std::string(medals[row.Rank - 1]) + " " + row.PlayerName + (row.IsPlayer ? " (YOU)" : "");
        EXPECT_EQ(lines[1 + 2 * i], row.IsPlayer ? Line::PlayerLabel(name) : Line::BotLabel(name));
        EXPECT_EQ(lines[2 + 2 * i], Line::Label(engine::Format::String("   Score: {0:N0}", row.Score)));
    }
}

// Gives the first drawn item of a kind, or null if there is none, so callers assert on it before
// use. The pointer refers to the GUI's own list, so read it before stepping again.
const engine::GUIDrawnItem* FirstOfKind(engine::GUIDrawnItem::Kind kind) {
    for (const engine::GUIDrawnItem& item : engine::GUI::DrawnItems())
        if (item.kind == kind) return &item;
    return nullptr;
}

// The overlay on the real match scene, which holds it.
class ScoreDebugViewDrawTest : public match_test::MatchSceneFixture {
protected:
    // A debug panel with the score switch as given.
    DevDeck2* AddPanel(bool debugScore) {
        DevDeck2* panel = engine::GameObject::Create("DevDeck2")->AddComponent<DevDeck2>();
        panel->gmData->debugScore = debugScore;
        return panel;
    }
};

// One state of the debug panel. `gmData` and `debugScore` have no effect when `panel` is false.
struct SwitchCase {
    const char* name;
    bool panel;
    bool gmData;
    bool debugScore;
    bool drawn;
};

// The base is already a test fixture, so the parameter comes in through the interface class.
// `TestWithParam` would bring in a second test base.
class ScoreDebugViewSwitchTest : public ScoreDebugViewDrawTest,
                                 public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(ScoreDebugViewSwitchTest, DrawsOnlyWhileThePanelsScoreSwitchIsOn) {
    if (GetParam().panel) {
        DevDeck2* panel = AddPanel(GetParam().debugScore);
        // The switch was set on this data before it is taken away, so the overlay must treat
        // missing data as off.
        if (!GetParam().gmData) panel->gmData = nullptr;
    }
    Step();
    EXPECT_EQ(Shows("📊 Score Debug View"), GetParam().drawn);
    // The whole list has to be empty, so not even an area or a box may be opened while the switch
    // is off.
    EXPECT_EQ(engine::GUI::DrawnItems().empty(), !GetParam().drawn);
}

INSTANTIATE_TEST_SUITE_P(Switches, ScoreDebugViewSwitchTest,
                         ::testing::Values(SwitchCase{"NoPanel", false, false, false, false},
                                           SwitchCase{"NoData", true, false, true, false},
                                           SwitchCase{"SwitchOff", true, true, false, false},
                                           SwitchCase{"SwitchOn", true, true, true, true}),
                         [](const ::testing::TestParamInfo<SwitchCase>& info) {
                             // Names each run after its case, so a failure shows the state and not
                             // just an index.
                             return std::string(info.param.name);
                         });

TEST_F(ScoreDebugViewDrawTest, WithTheSwitchOffNothingIsDrawnAndNoStyleIsBuilt) {
    engine::Screen::SetResolution(1920, 1080);
    DevDeck2* panel = AddPanel(false);
    Step();
    // The scene brings its own overlay; the test adds the panel and nothing else.
    const ScoreDebugView* view = engine::FindObjectOfType<ScoreDebugView>();
    ASSERT_NE(view, nullptr);
    // A style equal to a default one shows that the step ran without building styles.
    EXPECT_EQ(view->labelStyle(), engine::GUIStyle());

    panel->gmData->debugScore = true;
    Step();
    ASSERT_TRUE(Shows("📊 Score Debug View"));
    // Styles are built on the first pass that draws, at scale 1 for a height of 1080, which gives
    // the base font of 16.
    EXPECT_EQ(view->labelStyle().fontSize, 16);

    // Off again on a smaller screen: the styles keep the last pass's sizes.
    panel->gmData->debugScore = false;
    engine::Screen::SetResolution(1280, 720);
    Step();
    EXPECT_TRUE(engine::GUI::DrawnItems().empty());
    // A rebuild for the height of 720 would have changed the font to 11.
    EXPECT_EQ(view->labelStyle().fontSize, 16);
}

// The part of the layout that can be read back from drawn items, with the screen it belongs to.
struct ScoreScreenCase {
    int32_t width;
    int32_t height;
    engine::Rect area;
    int32_t labelFont;
    int32_t headerFont;
    int32_t padding;
    float scrollHeight;
};

class ScoreDebugViewScreenTest : public ScoreDebugViewDrawTest,
                                 public ::testing::WithParamInterface<ScoreScreenCase> {};

TEST_P(ScoreDebugViewScreenTest, ThePanelTakesItsSizesFromTheScreen) {
    const ScoreScreenCase& c = GetParam();
    engine::Screen::SetResolution(c.width, c.height);
    AddPanel(true);
    Step();
    // The area, the box and the scroll view are each looked up as the first of their kind, so the
    // overlay has to open its outer containers before any nested ones.
    const engine::GUIDrawnItem* area = FirstOfKind(engine::GUIDrawnItem::Kind::Area);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->rect, c.area);
    const engine::GUIDrawnItem* box = FirstOfKind(engine::GUIDrawnItem::Kind::Vertical);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->style.padding, engine::RectOffset(c.padding, c.padding, c.padding, c.padding));
    // The margin stays at 5 on each of the screens, while the padding grows with the scale.
    EXPECT_EQ(box->style.margin, engine::RectOffset(5, 5, 5, 5));
    const engine::GUIDrawnItem* scroll = FirstOfKind(engine::GUIDrawnItem::Kind::ScrollView);
    ASSERT_NE(scroll, nullptr);
    EXPECT_FLOAT_EQ(scroll->rect.height, c.scrollHeight);

    const engine::GUIDrawnItem* header = Drawn("📊 Score Debug View");
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->style.fontSize, c.headerFont);
    EXPECT_EQ(header->style.fontStyle, engine::FontStyle::Bold);
    EXPECT_EQ(header->style.alignment, engine::TextAnchor::MiddleLeft);
    EXPECT_EQ(header->style.normal.textColor, (engine::Color{1, 0.92156863f, 0.015686275f, 1}));
    // The match is ready but its maximum has not been calculated, so this warning is on screen and
    // serves as the sample for the plain label style.
    const engine::GUIDrawnItem* label = Drawn("⚠️ Max score not calculated");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->style.fontSize, c.labelFont);
    EXPECT_TRUE(label->style.wordWrap);
    EXPECT_EQ(label->style.normal.textColor, (engine::Color{1, 1, 1, 1}));
    // The player's section is filled before a song starts, which makes this line available as the
    // sample for the highlighted style.
    const engine::GUIDrawnItem* player = Drawn("Player: You");
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->style.fontSize, c.labelFont);
    EXPECT_EQ(player->style.fontStyle, engine::FontStyle::Bold);
    EXPECT_EQ(player->style.normal.textColor, (engine::Color{0, 1, 0, 1}));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ScoreDebugViewScreenTest,
    ::testing::Values(ScoreScreenCase{1280, 720, {850, 10, 420, 700}, 11, 14, 7, 615},
                      ScoreScreenCase{1920, 1080, {1310, 10, 600, 1060}, 16, 20, 10, 930},
                      ScoreScreenCase{1080, 2400, {170, 10, 900, 2380}, 24, 30, 15, 2175}));

TEST_F(ScoreDebugViewDrawTest, DuringAnAutoplayedSongThePanelFollowsTheScores) {
    // The match takes its autoplay switch from the panel.
    AddPanel(true)->gmData->isAutoPlay = true;
    Start({MakeNote(1, 1), MakeNote(1.5f, 2), MakeNote(2, 3, "perfect"), MakeNote(2.5f, 1), MakeNote(3, 2)});
    // Stops at the first points, when one of the five notes has been hit. No further step is
    // needed, because the overlay drew in the same step that changed the score.
    ASSERT_TRUE(StepUntil([&] { return matchData()->score() > 0; }));
    const auto data = matchData();
    EXPECT_TRUE(Shows(engine::Format::String("Total Score: {0:N0}", data->score())));
    EXPECT_TRUE(Shows("  Perfect: 1"));

    ASSERT_TRUE(PlayToEnd());
    // The calculation runs between frames, so one more step is needed before the overlay can show
    // it.
    data->CalculateMaxScore();
    Step();
    EXPECT_TRUE(Shows(engine::Format::String("Total Max: {0:N0}", data->MaxScore()->TotalMaxScore)));
    EXPECT_TRUE(Shows(engine::Format::String("Total Score: {0:N0}", data->score())));
    EXPECT_TRUE(Shows("  Perfect: 5"));
    EXPECT_TRUE(Shows("  Accuracy: 100.0%"));
    const auto& bots = data->BotScoreManager()->Bots();
    ASSERT_EQ(bots.size(), 2u);
    // The list index 1 appears on screen as "Bot 2". The bots' cyan tells them apart from the
    // player's green.
    const engine::GUIDrawnItem* bot = Drawn("Bot 2: " + bots[1].Name);
    ASSERT_NE(bot, nullptr);
    EXPECT_EQ(bot->style.normal.textColor, (engine::Color{0, 1, 1, 1}));
    EXPECT_TRUE(Shows(engine::Format::String("  Score: {0:N0}", bots[1].Score)));
}

}  // namespace
