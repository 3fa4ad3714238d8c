/*
 * Polls the gameplay scene's widgets and keeps a list of text changes with their times. Update
 * reads the countdown, finish banner and title on each call, and passes the faster-changing
 * widgets to Sample at intervals. Both feed Record, which compares a text with the widget's last
 * one and drops repeats. An empty text stands for a hidden widget.
 */
#include "app/Match/HudTrace.h"

#include <utility>

#include <fmt/format.h>

#include "app/Play/TraceTime.h"
#include "match_flow/Gameplay/GameUI.h"
#include "match_flow/Scene/GameCoreScene.h"
#include "platform/Core/GameObject.h"
#include "screens/UI/Common/SongCard.h"

namespace app {

namespace {

// The widget's text while its object is shown, else nothing.
template <typename Widget, typename Read>
std::string Shown(const Widget* widget, Read read) {
    // A widget also counts as hidden when a parent object is inactive.
    if (!widget || !widget->gameObject()->activeInHierarchy()) return {};
    return read(*widget);
}

}  // namespace

void HudTrace::Entry::ToJson(engine::JsonWriter& writer) const {
    writer.Write("time", TraceTime(time));
    writer.Write("widget", widget);
    writer.Write("text", text);
}

void HudTrace::Update(double gameTime) {
    MatchFlow::GameCoreScene* scene = MatchFlow::GameCoreScene::Current();
    // Nothing is recorded without a scene, not even that the widgets vanished. The last texts stay
    // remembered, so a later scene showing the same text adds no entry.
    if (!scene || !scene->ui()) return;
    const MatchFlow::GameUI& ui = *scene->ui();
    Record(gameTime, "countdown",
           Shown(ui._countdownTimer.get(), [](const auto& state) { return state.stateName(); }));
    Record(gameTime, "finish", Shown(ui._textFinish.get(), [](const auto&) { return std::string("shown"); }));
    Record(gameTime, "title", Shown(ui._songCard.get(), [](const auto& card) {
               return card._title ? card._title->text() : std::string();
           }));
    if (gameTime < _nextSample) return;
    // Counted from the actual time, so a late sample does not cause a burst: one taken at 10.2 s
    // puts the next at 15.2 s. The first Update that finds a display samples at once.
    _nextSample = gameTime + SampleSeconds;
    Sample(gameTime, ui);
}

void HudTrace::Sample(double gameTime, const MatchFlow::GameUI& ui) {
    Record(gameTime, "accuracy",
           Shown(ui._accuracyText.get(), [](const auto& label) { return label.text(); }));
    Record(gameTime, "combo", Shown(ui._comboText.get(), [](const auto& label) { return label.text(); }));
    const auto* score = ui._scoreDisplay.get();
    Record(gameTime, "score", Shown(score ? score->_totalScoreText.get() : nullptr, [](const auto& label) {
               return label.text();
           }));
    // The leaderboard becomes one string, such as "1. A 900 | 2. B 700", so a change in any row
    // records the whole board again.
    Record(gameTime, "ranking", Shown(ui._rankingUI.get(), [](const MatchFlow::CVPRankingUI& ranking) {
               std::string rows;
               for (const auto& item : ranking.rankItems()) {
                   if (!item) continue;
                   if (!rows.empty()) rows += " | ";
                   rows += fmt::format("{}. {} {}", item->rank(), item->PlayerName(),
                                       item->_scoreText ? item->_scoreText->text() : std::string());
               }
               return rows;
           }));
    // Two decimals also limit the entries: 0.501 and 0.504 both read "0.50" and count as
    // unchanged.
    Record(gameTime, "progress",
           Shown(ui._progressBar.get(), [](const auto& bar) { return fmt::format("{:.2f}", bar.value()); }));
}

void HudTrace::Record(double gameTime, const std::string& widget, std::string text) {
    // A widget first seen hidden is remembered but not written. The readings "", "3", "3", ""
    // therefore give two entries, "3" and then "".
    auto [last, added] = _last.try_emplace(widget);
    if (!added && last->second == text) return;
    if (added && text.empty()) return;
    // Copied before the move on the next line empties the text.
    last->second = text;
    _entries.push_back({gameTime - _startTime, widget, std::move(text)});
}

}  // namespace app
