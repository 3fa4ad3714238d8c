#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "match/Bot/BotScoreManager.h"
#include "match/Gameplay/CVP/Debug/ScoreDebugView.h"
#include "match/tests/support/MatchSceneFixture.h"
#include "platform/Util/Format.h"

namespace {

using Line = DebugOverlayLine;
using rhythm_test::MakeNote;

std::vector<std::string> Texts(const std::vector<Line>& lines) {
    std::vector<std::string> texts;
    for (const Line& line : lines)
        if (line.kind != Line::Kind::Space) texts.push_back(line.text);
    return texts;
}

struct MetricsCase {
    float width;
    float height;
    ScoreDebugView::Metrics expected;
};

class ScoreDebugViewMetricsTest : public ::testing::TestWithParam<MetricsCase> {};

TEST_P(ScoreDebugViewMetricsTest, SizesFollowTheScreenHeightRoundingHalvesToEven) {
    EXPECT_EQ(ScoreDebugView::ComputeMetrics(GetParam().width, GetParam().height), GetParam().expected);
}

// Fields: scale, padding, margin, label font, header font, area, header space, scroll height, section space.
INSTANTIATE_TEST_SUITE_P(
    Screens, ScoreDebugViewMetricsTest,
    ::testing::Values(
        MetricsCase{1280, 720, {0.7f, 7, 5, 11, 14, {850, 10, 420, 700}, 14, 615, 18}},
        MetricsCase{1920, 1080, {1, 10, 5, 16, 20, {1310, 10, 600, 1060}, 20, 930, 25}},
        MetricsCase{1080, 2400, {1.5f, 15, 5, 24, 30, {170, 10, 900, 2380}, 30, 2175, 38}},
        // 1.25: 12.5 goes down to 12, 187.5 up to 188; a narrow screen keeps the panel 10 px from the left.
        MetricsCase{500, 1350, {1.25f, 12, 5, 20, 25, {10, 10, 750, 1330}, 25, 1162, 31}}));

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
    EXPECT_EQ(Texts(ScoreDebugView::MaxScoreSection(data.get())),
              (std::vector<std::string>{"🎯 Max Score", "⚠️ Max score not calculated"}));
    std::vector<std::string> player = Texts(ScoreDebugView::PlayerSection(data.get()));
    EXPECT_EQ(player.back(), "  Miss: 0");

    data->CalculateMaxScore();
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

TEST_F(ScoreDebugViewMatchTest, BotSectionListsEveryBotWithASpaceBetweenThem) {
    PlaySong();
    const auto data = matchData();
    data->CalculateMaxScore();
    const std::vector<Line> lines = ScoreDebugView::BotSection(data.get());
    const auto& bots = data->BotScoreManager()->Bots();
    ASSERT_EQ(bots.size(), 2u);
    std::vector<Line> expected{Line::Header("🤖 Bot Scores")};
    for (size_t i = 0; i < bots.size(); ++i) {
        const BotData& bot = bots[i];
        if (i > 0) expected.push_back(Line::Space(15));
        expected.push_back(
            Line::BotLabel(engine::Format::String("Bot {0}: {1}", static_cast<int32_t>(i + 1), bot.Name)));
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
    ASSERT_EQ(lines.size(), 1 + 2 * ranking.size());
    const char* medals[] = {"🥇", "🥈", "🥉"};
    for (size_t i = 0; i < ranking.size(); ++i) {
        const RankData& row = ranking[i];
        const std::string name =
            std::string(medals[row.Rank - 1]) + " " + row.PlayerName + (row.IsPlayer ? " (YOU)" : "");
        EXPECT_EQ(lines[1 + 2 * i], row.IsPlayer ? Line::PlayerLabel(name) : Line::BotLabel(name));
        EXPECT_EQ(lines[2 + 2 * i], Line::Label(engine::Format::String("   Score: {0:N0}", row.Score)));
    }
}

}  // namespace
