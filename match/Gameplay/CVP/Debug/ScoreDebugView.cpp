/*
 * Builds the score panel's text from the match's scoring state and draws it with immediate-mode
 * GUI calls. Awake registers the component as a GUI drawer; each OnGUI pass then checks the debug
 * switch, works out sizes and styles, and fetches the match data. The section builders turn that
 * data into lines, and DrawLines maps each line's kind to a style, so styles must be ready before
 * any line is drawn. The builders are static and take the data as a pointer, so their text can be
 * had without a GUI pass. The scroll position carries over from pass to pass.
 */
#include "match/Gameplay/CVP/Debug/ScoreDebugView.h"

#include <algorithm>
#include <memory>
#include <string>

#include "match/Bot/BotData.h"
#include "match/Bot/BotScoreManager.h"
#include "match/Gameplay/CVP/CVPMatchData.h"
#include "match/Gameplay/CVP/Debug/DebugOverlayStyle.h"
#include "match/Gameplay/CVP/MaxScoreResult.h"
#include "platform/App/Screen.h"
#include "platform/GUI/GUILayout.h"
#include "platform/Util/Format.h"
#include "rhythm_engine/Rhythm/Core/RhythmContext.h"
#include "toolkit/com.toolkit.devdeck/DevDeck2.h"

namespace Match {

namespace {

using Line = DebugOverlayLine;

// Each section shows this under its own title when it gets null data, so a title never stands
// alone.
constexpr const char* kNoActiveGame = "⚠️ No active game";
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kGreen{0, 1, 0, 1};
constexpr engine::Color kCyan{0, 1, 1, 1};

// Accuracy needs a computed maximum; a zero maximum has no meaningful ratio either.
void AddAccuracy(std::vector<Line>& lines, const char* format, int32_t hits, int32_t score,
                 const MaxScoreResult* maxScore) {
    // With nothing graded yet the line is left out instead of showing 0%.
    if (hits <= 0 || !maxScore || maxScore->TotalMaxScore <= 0) return;
    // Both scores become floats before the division, since an integer ratio would be 0 for any
    // score below the maximum. A score of 45,000 against a total of 60,000 gives 75.0%. The
    // divisor is the total maximum, not what could have been scored so far, so the figure starts
    // low and climbs during play.
    const float accuracy = static_cast<float>(score) / static_cast<float>(maxScore->TotalMaxScore) * 100;
    lines.push_back(Line::Label(engine::Format::String(format, accuracy)));
}

// Ranks count from 1; rank 4 and beyond become text such as "#4".
std::string Medal(int32_t rank) {
    switch (rank) {
        case 1:
            return "🥇";
        case 2:
            return "🥈";
        case 3:
            return "🥉";
        default:
            return engine::Format::String("#{0}", rank);
    }
}

}  // namespace

// Derives every size from the one clamped scale, except boxMargin, which keeps its default of 5
// pixels.
ScoreDebugView::Metrics ScoreDebugView::ComputeMetrics(float screenWidth, float screenHeight) {
    Metrics metrics;
    metrics.scale = DebugOverlayStyle::Scale(screenHeight, 0.7f, 1.5f);
    const float scale = metrics.scale;
    metrics.boxPadding = DebugOverlayStyle::Scaled(10, scale);
    metrics.labelFontSize = DebugOverlayStyle::Scaled(16, scale);
    metrics.headerFontSize = DebugOverlayStyle::Scaled(20, scale);
    const auto width = static_cast<float>(std::max(DebugOverlayStyle::Scaled(600, scale), 400));
    // Keeps the panel 10 pixels from the right edge and never lets its left edge go below 10. A
    // 1080 × 1920 screen has scale 1.5, so the width is 900 and x is 170. On a screen too narrow
    // for the width, x stays 10 and the panel runs past the right edge.
    metrics.area = engine::Rect(std::max(screenWidth - width - 10, 10.0f), 10, width, screenHeight - 20);
    metrics.headerSpace = DebugOverlayStyle::Scaled(20, scale);
    // Leaves 150 scaled pixels of the screen for the title and the space around the scroll view;
    // at height 1080 the view gets 930.
    metrics.scrollHeight = screenHeight - static_cast<float>(DebugOverlayStyle::Scaled(150, scale));
    metrics.sectionSpace = DebugOverlayStyle::Scaled(25, scale);
    return metrics;
}

std::vector<DebugOverlayLine> ScoreDebugView::MaxScoreSection(const CVPMatchData* data) {
    std::vector<Line> lines{Line::Header("🎯 Max Score")};
    if (!data) {
        lines.push_back(Line::Label(kNoActiveGame));
        return lines;
    }
    const auto& maxScore = data->MaxScore();
    // A match can be present without its maximum, so this case has its own message, apart from the
    // one for no match.
    if (!maxScore) {
        lines.push_back(Line::Label("⚠️ Max score not calculated"));
        return lines;
    }
    lines.push_back(Line::Label(engine::Format::String("Total Max: {0:N0}", maxScore->TotalMaxScore)));
    lines.push_back(
        Line::Label(engine::Format::String("Regular Tiles Score: {0:N0}", maxScore->RegularTileMaxScore)));
    lines.push_back(
        Line::Label(engine::Format::String("Spacebar Tiles Score: {0:N0}", maxScore->SpacebarTileMaxScore)));
    lines.push_back(
        Line::Label(engine::Format::String("Long Tile Score: {0:N0}", maxScore->LongTileBonusScore)));
    return lines;
}

std::vector<DebugOverlayLine> ScoreDebugView::PlayerSection(const CVPMatchData* data) {
    std::vector<Line> lines{Line::Header("👤 Player Score")};
    if (!data) {
        lines.push_back(Line::Label(kNoActiveGame));
        return lines;
    }
    const auto& player = data->PlayerInfo();
    // Falls back to "You" both when there is no player info and when its name is empty.
    const std::string name = player && !player->UserName.empty() ? player->UserName : "You";
    lines.push_back(Line::PlayerLabel("Player: " + name));
    lines.push_back(Line::PlayerLabel(engine::Format::String("Total Score: {0:N0}", data->score())));
    lines.push_back(
        Line::Label(engine::Format::String("Regular Tiles Score: {0:N0}", data->RegularTileScore())));
    lines.push_back(
        Line::Label(engine::Format::String("Spacebar Tiles Score: {0:N0}", data->TotalSpacebarScore())));
    lines.push_back(
        Line::Label(engine::Format::String("Long Tile Score: {0:N0}", data->LongTileBonusScore())));
    lines.push_back(
        Line::Label(engine::Format::String("Spacebar Streak: {0}", data->SpacebarPerfectStreak())));
    lines.push_back(
        Line::Label(engine::Format::String("Current Sequence: {0:N0}", data->CurrentSequenceScore())));
    lines.push_back(
        Line::Label(engine::Format::String("Sequences Completed: {0}", data->CompletedSequencesCount())));
    // A fixed 10 pixels: the builders don't receive the metrics, so gaps inside a section don't
    // follow the screen scale.
    lines.push_back(Line::Space(10));
    lines.push_back(Line::Label("Performance:"));
    lines.push_back(Line::Label(engine::Format::String("  Perfect: {0}", data->PerfectHits())));
    lines.push_back(Line::Label(engine::Format::String("  Great: {0}", data->GreatHits())));
    lines.push_back(Line::Label(engine::Format::String("  Cool: {0}", data->CoolHits())));
    lines.push_back(Line::Label(engine::Format::String("  Miss: {0}", data->MissHits())));
    // Misses count as hits here, so a player who has only missed still gets an accuracy line.
    const int32_t hits = data->PerfectHits() + data->GreatHits() + data->CoolHits() + data->MissHits();
    // The maximum may be null at this point; AddAccuracy then adds nothing.
    AddAccuracy(lines, "  Accuracy: {0:F1}%", hits, data->score(), data->MaxScore().get());
    return lines;
}

std::vector<DebugOverlayLine> ScoreDebugView::BotSection(const CVPMatchData* data) {
    std::vector<Line> lines{Line::Header("🤖 Bot Scores")};
    if (!data) {
        lines.push_back(Line::Label(kNoActiveGame));
        return lines;
    }
    const auto& manager = data->BotScoreManager();
    // A missing manager and an empty bot list read the same to the tester. The null test has to
    // come first, as Bots() is called through the pointer.
    if (!manager || manager->Bots().empty()) {
        lines.push_back(Line::Label("⚠️ No bots in this match"));
        return lines;
    }
    const std::vector<BotData>& bots = manager->Bots();
    for (size_t i = 0; i < bots.size(); ++i) {
        const BotData& bot = bots[i];
        // The gap goes between bots only, not before the first.
        if (i > 0) lines.push_back(Line::Space(15));
        // Bots are numbered from 1 on screen, while the index runs from 0.
        lines.push_back(
            Line::BotLabel(engine::Format::String("Bot {0}: {1}", static_cast<int32_t>(i + 1), bot.Name)));
        lines.push_back(Line::Label(engine::Format::String("  Score: {0:N0}", bot.Score)));
        lines.push_back(Line::Label(engine::Format::String("  Spacebar Streak: {0}", bot.SpacebarStreak)));
        lines.push_back(Line::Label("  Performance:"));
        lines.push_back(Line::Label(engine::Format::String("    Perfect: {0}", bot.PerfectHits)));
        lines.push_back(Line::Label(engine::Format::String("    Great: {0}", bot.GreatHits)));
        lines.push_back(Line::Label(engine::Format::String("    Cool: {0}", bot.CoolHits)));
        lines.push_back(Line::Label(engine::Format::String("    Miss: {0}", bot.MissHits)));
        const int32_t hits = bot.PerfectHits + bot.GreatHits + bot.CoolHits + bot.MissHits;
        // Bots are measured against the same maximum as the player, so the percentages can be
        // compared directly.
        AddAccuracy(lines, "    Accuracy: {0:F1}%", hits, bot.Score, data->MaxScore().get());
    }
    return lines;
}

// Rows appear in the order GetRankingData returns them, and the place shown is the row's own Rank,
// not its position in the list.
std::vector<DebugOverlayLine> ScoreDebugView::RankingsSection(CVPMatchData* data) {
    std::vector<Line> lines{Line::Header("🏆 Current Rankings")};
    if (!data) {
        lines.push_back(Line::Label(kNoActiveGame));
        return lines;
    }
    const auto ranking = data->GetRankingData();
    if (ranking.empty()) {
        lines.push_back(Line::Label("⚠️ No ranking data available"));
        return lines;
    }
    for (const RankData& row : ranking) {
        // A player in fourth place reads "#4 Name (YOU)".
        std::string text = Medal(row.Rank) + " " + row.PlayerName + (row.IsPlayer ? " (YOU)" : "");
        lines.push_back(row.IsPlayer ? Line::PlayerLabel(std::move(text)) : Line::BotLabel(std::move(text)));
        lines.push_back(Line::Label(engine::Format::String("   Score: {0:N0}", row.Score)));
    }
    return lines;
}

bool ScoreDebugView::ShouldDraw() const {
    // Tested before Instance() is called, so this check doesn't ask for a panel that isn't there.
    if (DevDeck2::IsNull()) return false;
    const auto& gmData = DevDeck2::Instance()->gmData;
    return gmData && gmData->debugScore && context();
}

std::shared_ptr<CVPMatchData> ScoreDebugView::MatchData() const {
    if (!context()) return nullptr;
    // The result shares ownership, so the copy OnGUI holds keeps the match data alive for the
    // whole pass.
    return std::dynamic_pointer_cast<CVPMatchData>(context()->matchData);
}

void ScoreDebugView::Awake() {
    Rhythm::RhythmBehaviour::Awake();
    // Held in a member, so the registration object lasts as long as the component does.
    _guiRegistration = engine::GUIDrawerRegistration(this, this);
}

void ScoreDebugView::OnGUI() {
    if (!ShouldDraw()) return;
    // Worked out anew in each pass, so a rotated or resized screen takes effect at once.
    const Metrics metrics = ComputeMetrics(static_cast<float>(engine::Screen::width()),
                                           static_cast<float>(engine::Screen::height()));
    InitializeStyles(metrics);
    const std::shared_ptr<CVPMatchData> data = MatchData();

    // Area, vertical group and scroll view are closed in reverse order below. Nothing may return
    // in between, or the layout groups would be left unbalanced.
    engine::GUILayout::BeginArea(metrics.area);
    engine::GUILayout::BeginVertical(_boxStyle);
    engine::GUILayout::Label("📊 Score Debug View", _headerStyle);
    engine::GUILayout::Space(static_cast<float>(metrics.headerSpace));
    // The call takes the old position and returns the new one; without storing it the view would
    // not stay scrolled.
    _scrollPosition =
        engine::GUILayout::BeginScrollView(_scrollPosition, engine::GUILayout::Height(metrics.scrollHeight));
    DrawLines(MaxScoreSection(data.get()));
    engine::GUILayout::Space(static_cast<float>(metrics.sectionSpace));
    DrawLines(PlayerSection(data.get()));
    engine::GUILayout::Space(static_cast<float>(metrics.sectionSpace));
    DrawLines(BotSection(data.get()));
    engine::GUILayout::EndScrollView();
    engine::GUILayout::EndVertical();
    engine::GUILayout::EndArea();
}

void ScoreDebugView::InitializeStyles(const Metrics& metrics) {
    _boxStyle = DebugOverlayStyle::Box(metrics.boxPadding, metrics.boxMargin);
    _labelStyle = DebugOverlayStyle::Text(metrics.labelFontSize, kWhite);
    _headerStyle = DebugOverlayStyle::Header(metrics.headerFontSize);
    // The player's lines stand out in bold green, the bots' in plain cyan.
    _playerLabelStyle = DebugOverlayStyle::Text(metrics.labelFontSize, kGreen, true);
    _botLabelStyle = DebugOverlayStyle::Text(metrics.labelFontSize, kCyan);
}

void ScoreDebugView::DrawLines(const std::vector<DebugOverlayLine>& lines) const {
    for (const DebugOverlayLine& line : lines) {
        // There is no default case, so a new line kind draws nothing until it gets a case here.
        switch (line.kind) {
            case DebugOverlayLine::Kind::Header:
                engine::GUILayout::Label(line.text, _headerStyle);
                break;
            case DebugOverlayLine::Kind::Label:
                engine::GUILayout::Label(line.text, _labelStyle);
                break;
            case DebugOverlayLine::Kind::PlayerLabel:
                engine::GUILayout::Label(line.text, _playerLabelStyle);
                break;
            case DebugOverlayLine::Kind::BotLabel:
                engine::GUILayout::Label(line.text, _botLabelStyle);
                break;
            case DebugOverlayLine::Kind::Space:
                engine::GUILayout::Space(line.pixels);
                break;
        }
    }
}

}  // namespace Match
