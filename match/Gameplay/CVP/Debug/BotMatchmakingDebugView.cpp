/*
 * Draws an on-screen panel showing which bot the next match would get, with buttons that change
 * the player's streaks and match count. The hook or Instance creates the single view, and Awake
 * registers it for drawing. While it is visible, each OnGUI pass rebuilds styles and metrics,
 * turns the profile, the live rules and the cached bot slots into lines of text, and hands those
 * to DrawLines. Nothing read from the profile is kept between passes, so a button's effect shows
 * the next time the lines are built.
 */
#include "match/Gameplay/CVP/Debug/BotMatchmakingDebugView.h"

#include <algorithm>
#include <memory>
#include <string>

#include "match/Bot/BotConfig.h"
#include "match/Bot/BotMatchmakingService.h"
#include "match/Gameplay/CVP/Debug/DebugOverlayStyle.h"
#include "platform/App/Screen.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/SceneManager.h"
#include "platform/GUI/GUI.h"
#include "platform/GUI/GUILayout.h"
#include "platform/Log/Debug.h"
#include "platform/Math/Mathf.h"
#include "platform/Util/Format.h"
#include "profile/Config/BalancyDataBinding.h"
#include "profile/Profile/Profile.h"
#include "profile/Profile/Progression/ProgressionSection.h"
#include "profile/Sorvane/Profile/DataSingleton.h"
#include "toolkit/com.toolkit.devdeck/BotMatchmakingDebugHook.h"

namespace Match {

namespace {

using Line = DebugOverlayLine;

constexpr const char* kProfileNotLoaded = "⚠️ Profile not loaded";
constexpr const char* kNoMatchRules = "⚠️ No MatchRules available";
constexpr size_t kListedScenarioEntries = 10;

// The player's progression; none before the profile has loaded.
ProgressionSection* Progression() {
    // The pointer is borrowed from the loaded profile, so callers fetch it again for each use and
    // do not store it. A null result covers both a missing profile and a profile without a
    // progression.
    const auto& profile = Sorvane::Profile::DataSingleton<Profile>::Instance();
    return profile ? profile->Progression.get() : nullptr;
}

// The progression when both it and the live match rules are there; otherwise none, with the line saying
// which is missing appended.
const ProgressionSection* ProgressionWithRules(std::vector<DebugOverlayLine>& lines) {
    // Tested before the rules so that at most one warning is appended. A null result means the
    // caller's lines already hold the explanation and can be returned as they are.
    const ProgressionSection* progression = Progression();
    if (!progression) {
        lines.push_back(Line::Label(kProfileNotLoaded));
        return nullptr;
    }
    if (BalancyDataBinding::MatchRules().empty()) {
        lines.push_back(Line::Label(kNoMatchRules));
        return nullptr;
    }
    return progression;
}

// The rule the matchmaking would take for this level, found the same way but without its log lines.
std::shared_ptr<const LiveContent::MatchRule> RuleForLevel(int32_t level) {
    const auto& rules = BalancyDataBinding::MatchRules();
    // Walks from the last rule to the first and takes the first whose Level does not exceed the
    // player's, which relies on the list being in ascending order. With rules for levels 1, 5 and
    // 10, level 7 fails on 10 and gets 5. Empty entries are skipped, and a level below every rule
    // gives null.
    for (auto it = rules.rbegin(); it != rules.rend(); ++it)
        if (*it && level >= (*it)->Level) return *it;
    return nullptr;
}

// An id the scenario names but the live content lacks leaves an empty entry.
std::string BotIdOf(const std::shared_ptr<const LiveContent::BotConfig>& entry) {
    return entry ? entry->BotID : "(missing)";
}

bool BotWinOf(const std::shared_ptr<const LiveContent::BotConfig>& entry) {
    // An empty entry reads as a bot that does not win, so the caller needs no null check of its
    // own.
    return entry && entry->BotWin;
}

// The slots the last matchmaking filled, as the streak choice shows them.
std::vector<std::string> CachedBotIds() {
    std::vector<std::string> ids;
    // Unfilled slots are skipped, so the result can be shorter than the cached list.
    for (const auto& slot : BotMatchmakingService::cachedBotConfigs)
        if (slot) ids.push_back(slot->BotId());
    return ids;
}

std::string Join(const std::vector<std::string>& items, const std::string& separator,
                 const std::string& prefix = {}) {
    std::string text;
    // The prefix goes before every item, including the first, while the separator goes only
    // between items. Items "a" and "b" with a newline and "   - " become "   - a" and "   - b" on
    // two lines, with no trailing newline. An empty list gives an empty string.
    for (size_t i = 0; i < items.size(); ++i)
        text += (i > 0 ? separator : std::string()) + prefix + items[i];
    return text;
}

std::string StreakSelection(const ProgressionSection& progression, const LiveContent::MatchRule& rule) {
    const bool hasSlots = !BotMatchmakingService::cachedBotConfigs.empty();
    const std::vector<std::string> ids = CachedBotIds();
    // Adds the cached bots below the chosen text, one per line, and leaves the text alone when no
    // matchmaking has filled the list.
    auto withSlots = [&](std::string text) {
        if (hasSlots) text += "\n" + Join(ids, "\n", "   - ");
        return text;
    };
    // The lose streak is tested first here: with both thresholds reached this shows the easy choice, while
    // the matchmaking itself picks winning bots.
    if (progression.LoseStreak >= rule.LoseStreakThreshold)
        return withSlots("🎁 Easy Bot (BotWin=false) - Help player");
    // Thresholds are inclusive: with a threshold of 3, a win streak of 3 already shows the hard
    // choice, provided the lose streak is below its own threshold. When neither is reached, the
    // random line below applies.
    if (progression.WinStreak >= rule.WinStreakThreshold)
        return withSlots("💪 Hard Bot (BotWin=true) - Challenge player");
    return hasSlots ? "Random bots: " + Join(ids, ", ") : "Random bot";
}

}  // namespace

BotMatchmakingDebugView* BotMatchmakingDebugView::Instance() {
    if (_instance) return _instance.get();
    engine::GameObject* object = engine::GameObject::Create("[BotMatchmakingDebugView]");
    // The shared instance is recorded by Awake, not here, so the component itself is returned.
    auto* view = object->AddComponent<BotMatchmakingDebugView>();
    engine::DontDestroyOnLoad(object);
    return view;
}

void BotMatchmakingDebugView::InstallDebugPanelHook() {
    // The callback captures nothing and looks the view up on each call. Installing the hook
    // therefore creates no object; the first visibility change does.
    BotMatchmakingDebugHook::Install([](bool visible) { Instance()->SetVisible(visible); });
}

BotMatchmakingDebugView::Metrics BotMatchmakingDebugView::ComputeMetrics(float screenWidth,
                                                                         float screenHeight) {
    Metrics metrics;
    // Two scales come from the same height with different limits. Padding and font sizes use the
    // first, while gaps, heights and the panel width use the second, so a new metric has to pick
    // the matching one.
    metrics.styleScale = DebugOverlayStyle::Scale(screenHeight, 0.7f, 1.5f);
    metrics.layoutScale = DebugOverlayStyle::Scale(screenHeight, 0.7f, 2.0f);
    const float s = metrics.styleScale;
    const float layout = metrics.layoutScale;
    metrics.boxPadding = DebugOverlayStyle::Scaled(10, s);
    metrics.labelFontSize = DebugOverlayStyle::Scaled(16, s);
    metrics.headerFontSize = DebugOverlayStyle::Scaled(20, s);
    metrics.buttonFontSize = DebugOverlayStyle::Scaled(16, s);
    metrics.buttonPaddingHorizontal = metrics.boxPadding;
    metrics.buttonPaddingVertical = metrics.boxPadding / 2;
    // Takes the smaller of the scaled 800 and half the screen width, then holds it between 400 and
    // 1000. A screen 600 wide offers at most 300, which is raised to 400, so on narrow screens the
    // panel covers more than half the width.
    const int32_t width = std::clamp(
        std::min(DebugOverlayStyle::Scaled(800, layout), engine::Mathf::RoundToInt(screenWidth * 0.5f)), 400,
        1000);
    // Starts 10 pixels in from the left and top; taking 20 off the height leaves the same 10 at
    // the bottom.
    metrics.area = engine::Rect(10, 10, static_cast<float>(width), screenHeight - 20);
    metrics.headerSpace = DebugOverlayStyle::Scaled(20, layout);
    // What is held back here leaves room for the title above the scroll view and the close button
    // below it, both of which OnGUI draws outside it. If Scaled returns 170, a height of 1080
    // leaves 870 for scrolling.
    metrics.scrollHeight = screenHeight - static_cast<float>(DebugOverlayStyle::Scaled(170, layout)) - 40;
    metrics.sectionSpace = DebugOverlayStyle::Scaled(25, layout);
    metrics.smallSpace = DebugOverlayStyle::Scaled(10, layout);
    metrics.closeButtonHeight = DebugOverlayStyle::Scaled(50, layout);
    metrics.testButtonHeight = DebugOverlayStyle::Scaled(45, layout);
    return metrics;
}

void BotMatchmakingDebugView::SetVisible(bool visible) {
    _isVisible = visible;
    engine::Debug::Log(
        engine::Format::String("[BotMatchmakingDebugView] Debug view visibility set to: {0}", visible));
}

void BotMatchmakingDebugView::Toggle() {
    SetVisible(!_isVisible);
}

std::vector<DebugOverlayLine> BotMatchmakingDebugView::ProgressionInfoLines() {
    std::vector<Line> lines{Line::Header("📊 Player Progression")};
    const ProgressionSection* progression = Progression();
    if (!progression) {
        lines.push_back(Line::Label(kProfileNotLoaded));
        return lines;
    }
    lines.push_back(Line::Label("Player: " + progression->UserName));
    lines.push_back(Line::Label(engine::Format::String("Level: {0}", progression->Level())));
    lines.push_back(Line::Label(engine::Format::String("Win Streak: {0}", progression->WinStreak)));
    lines.push_back(Line::Label(engine::Format::String("Lose Streak: {0}", progression->LoseStreak)));
    lines.push_back(Line::Label(engine::Format::String("Game End Count: {0}", progression->GameEndCount)));
    return lines;
}

std::vector<DebugOverlayLine> BotMatchmakingDebugView::MatchRuleInfoLines() {
    // The header goes in before any check, so an early return still gives a titled section with
    // the reason under it.
    std::vector<Line> lines{Line::Header("📋 Match Rule (Current Level)")};
    const ProgressionSection* progression = ProgressionWithRules(lines);
    if (!progression) return lines;
    const int32_t level = progression->Level();
    const auto rule = RuleForLevel(level);
    if (!rule) {
        lines.push_back(Line::Label(engine::Format::String("⚠️ No rule found for Level {0}", level)));
        return lines;
    }
    lines.push_back(Line::Label(engine::Format::String("✓ Rule Found for Level {0}", level)));
    lines.push_back(Line::Label(engine::Format::String("Rule Level: {0}", rule->Level)));
    lines.push_back(
        Line::Label(engine::Format::String("Win Streak Threshold: {0}", rule->WinStreakThreshold)));
    lines.push_back(
        Line::Label(engine::Format::String("Lose Streak Threshold: {0}", rule->LoseStreakThreshold)));
    lines.push_back(Line::Label(engine::Format::String("Bot Scenario Length: {0}",
                                                       static_cast<int32_t>(rule->BotScenario().size()))));
    return lines;
}

std::vector<DebugOverlayLine> BotMatchmakingDebugView::BotScenarioInfoLines() {
    std::vector<Line> lines{Line::Header("🎯 Bot Scenario (Index-based Selection)")};
    const ProgressionSection* progression = ProgressionWithRules(lines);
    if (!progression) return lines;
    const auto rule = RuleForLevel(progression->Level());
    // A missing rule is turned into an empty scenario, so both cases end in the same message. Past
    // the check below, rule is known to be non-null, and the streak lines at the end of this
    // method depend on that.
    const auto scenario =
        rule ? rule->BotScenario() : std::vector<std::shared_ptr<const LiveContent::BotConfig>>{};
    if (scenario.empty()) {
        lines.push_back(Line::Label("⚠️ No bot scenario available"));
        return lines;
    }
    const int32_t index = progression->GameEndCount;
    const auto length = static_cast<int32_t>(scenario.size());
    // The index counts from zero: with 12 entries the first match shows 0 / 12 and the last one in
    // the list 11 / 12.
    lines.push_back(Line::Label(engine::Format::String("Current Index: {0} / {1}", index, length)));
    // A negative count (a damaged save) is past the scenario, as the matchmaking treats it.
    if (index >= 0 && index < length) {
        const auto& next = scenario[static_cast<size_t>(index)];
        lines.push_back(Line::Label("➡️ Next Bot: " + BotIdOf(next)));
        lines.push_back(Line::Label(engine::Format::String("   BotWin: {0}", BotWinOf(next))));
        lines.push_back(Line::Space(5));
        lines.push_back(Line::Label("Scenario List:"));
        const size_t listed = std::min(scenario.size(), kListedScenarioEntries);
        for (size_t i = 0; i < listed; ++i) {
            const auto& entry = scenario[i];
            // Only listed entries can carry the arrow. At index 11 of 12 none of the ten rows is
            // marked, and the next bot is named only by the line above the list.
            const char* marker = static_cast<int32_t>(i) == index ? "➡️" : "  ";
            lines.push_back(Line::Label(engine::Format::String(
                "{0}[{1}] {2} (Win:{3})", marker, static_cast<int32_t>(i), BotIdOf(entry), BotWinOf(entry))));
        }
        // With 12 entries, ten are listed and this line reads "... and 2 more"; with exactly ten
        // it is left out.
        if (scenario.size() > kListedScenarioEntries)
            lines.push_back(Line::Label(engine::Format::String(
                "... and {0} more", length - static_cast<int32_t>(kListedScenarioEntries))));
        return lines;
    }
    // Counted from the scenario's length, so with 12 entries a count of 12 shows 0 and a count of
    // 15 shows 3.
    lines.push_back(
        Line::Label(engine::Format::String("🔄 Scenario exhausted (exceeded by {0})", index - length)));
    lines.push_back(Line::Label("━━━ STREAK-BASED SELECTION ━━━"));
    lines.push_back(Line::Label("Current Streaks:"));
    lines.push_back(Line::Label(engine::Format::String("   Win: {0} (threshold: {1})", progression->WinStreak,
                                                       rule->WinStreakThreshold)));
    lines.push_back(Line::Label(engine::Format::String("   Lose: {0} (threshold: {1})",
                                                       progression->LoseStreak, rule->LoseStreakThreshold)));
    lines.push_back(Line::Label("Selection: " + StreakSelection(*progression, *rule)));
    return lines;
}

void BotMatchmakingDebugView::OnGUI() {
    // A hidden view stops before any style or layout work.
    if (!_isVisible) return;
    InitializeStyles();
    const Metrics metrics = ComputeMetrics(static_cast<float>(engine::Screen::width()),
                                           static_cast<float>(engine::Screen::height()));

    // Each Begin call needs its End call in reverse order further down, so no early return may be
    // added in between.
    engine::GUILayout::BeginArea(metrics.area);
    engine::GUILayout::BeginVertical(_boxStyle);
    engine::GUILayout::Label("🤖 Bot Matchmaking Debug View", _headerStyle);
    engine::GUILayout::Space(static_cast<float>(metrics.headerSpace));
    // The returned position has to be stored and passed in again on the next pass, or scrolling
    // would not hold.
    _scrollPosition =
        engine::GUILayout::BeginScrollView(_scrollPosition, engine::GUILayout::Height(metrics.scrollHeight));
    DrawProgressionInfo();
    engine::GUILayout::Space(static_cast<float>(metrics.sectionSpace));
    DrawMatchRuleInfo();
    engine::GUILayout::Space(static_cast<float>(metrics.sectionSpace));
    DrawBotScenarioInfo();
    engine::GUILayout::Space(static_cast<float>(metrics.sectionSpace));
    DrawTestButtons(metrics.layoutScale);
    engine::GUILayout::EndScrollView();
    engine::GUILayout::Space(static_cast<float>(metrics.smallSpace));
    // Drawn after the scroll view has ended, so it stays in reach however long the sections
    // become.
    if (engine::GUILayout::Button("Close Debug View", _buttonStyle,
                                  engine::GUILayout::Height(static_cast<float>(metrics.closeButtonHeight)),
                                  engine::GUILayout::ExpandWidth(true)))
        SetVisible(false);
    engine::GUILayout::EndVertical();
    engine::GUILayout::EndArea();
}

void BotMatchmakingDebugView::InitializeStyles() {
    // Recomputed from the current screen size on each visible pass, so a resize or rotation
    // changes fonts and padding at once. It has to run before anything is drawn, since the drawing
    // methods read these styles.
    const Metrics metrics = ComputeMetrics(static_cast<float>(engine::Screen::width()),
                                           static_cast<float>(engine::Screen::height()));
    _boxStyle = DebugOverlayStyle::Box(metrics.boxPadding, metrics.boxMargin);
    _labelStyle = DebugOverlayStyle::Text(metrics.labelFontSize, engine::Color{1, 1, 1, 1});
    _headerStyle = DebugOverlayStyle::Header(metrics.headerFontSize);
    _buttonStyle = engine::GUI::skin().button;
    _buttonStyle.fontSize = metrics.buttonFontSize;
    _buttonStyle.padding =
        engine::RectOffset(metrics.buttonPaddingHorizontal, metrics.buttonPaddingHorizontal,
                           metrics.buttonPaddingVertical, metrics.buttonPaddingVertical);
    _stylesInitialized = true;
}

void BotMatchmakingDebugView::DrawProgressionInfo() const {
    DrawLines(ProgressionInfoLines());
}

void BotMatchmakingDebugView::DrawMatchRuleInfo() const {
    DrawLines(MatchRuleInfoLines());
}

void BotMatchmakingDebugView::DrawBotScenarioInfo() const {
    DrawLines(BotScenarioInfoLines());
}

// Expects the layout scale, which makes the gaps and button heights match the metrics derived from
// it. The buttons act as soon as they report a click, after the sections above have been drawn, so
// those sections show the new numbers only on the next pass.
void BotMatchmakingDebugView::DrawTestButtons(float scaleFactor) {
    const auto space = static_cast<float>(DebugOverlayStyle::Scaled(10, scaleFactor));
    const auto height =
        engine::GUILayout::Height(static_cast<float>(DebugOverlayStyle::Scaled(45, scaleFactor)));
    const auto share = engine::GUILayout::ExpandWidth(true);
    engine::GUILayout::Label("🧪 Test Actions", _headerStyle);
    engine::GUILayout::Space(space);
    engine::GUILayout::BeginHorizontal();
    if (engine::GUILayout::Button("Simulate Win", _buttonStyle, height, share)) SimulateWin();
    engine::GUILayout::Space(space);
    if (engine::GUILayout::Button("Simulate Loss", _buttonStyle, height, share)) SimulateLoss();
    engine::GUILayout::EndHorizontal();
    engine::GUILayout::Space(space);
    engine::GUILayout::BeginHorizontal();
    if (engine::GUILayout::Button("Reset Streaks", _buttonStyle, height, share)) ResetStreaks();
    if (engine::GUILayout::Button("Increment GameEndCount", _buttonStyle, height, share))
        IncrementGameEndCount();
    engine::GUILayout::EndHorizontal();
    engine::GUILayout::Space(space);
    // The view reads everything anew each pass; the button only confirms that it was pressed.
    if (engine::GUILayout::Button("Refresh View", _buttonStyle, height))
        engine::Debug::Log("[BotMatchmakingDebugView] View refreshed");
}

void BotMatchmakingDebugView::DrawLines(const std::vector<DebugOverlayLine>& lines) const {
    for (const DebugOverlayLine& line : lines) {
        // A space line carries only a pixel count, so it is handled before the text is used. Any
        // kind other than Header falls back to the label style.
        if (line.kind == DebugOverlayLine::Kind::Space) {
            engine::GUILayout::Space(line.pixels);
            continue;
        }
        engine::GUILayout::Label(line.text,
                                 line.kind == DebugOverlayLine::Kind::Header ? _headerStyle : _labelStyle);
    }
}

void BotMatchmakingDebugView::SimulateWin() {
    ProgressionSection* progression = Progression();
    if (!progression) return;
    progression->UpdateWinStreak();
    // Makes the same match count call as IncrementGameEndCount, so a simulated result affects both
    // the streak and the place in the scenario. The log comes after both updates and shows the new
    // streak.
    progression->UpdateMatchCount();
    engine::Debug::Log(engine::Format::String("[BotMatchmakingDebugView] Simulated WIN. WinStreak: {0}",
                                              progression->WinStreak));
}

void BotMatchmakingDebugView::SimulateLoss() {
    ProgressionSection* progression = Progression();
    if (!progression) return;
    progression->UpdateLoseStreak();
    progression->UpdateMatchCount();
    engine::Debug::Log(engine::Format::String("[BotMatchmakingDebugView] Simulated LOSS. LoseStreak: {0}",
                                              progression->LoseStreak));
}

void BotMatchmakingDebugView::ResetStreaks() {
    // Fetches the profile itself instead of using Progression, because Save is called on the
    // profile. Both streaks are zeroed before the single save, and GameEndCount is left alone, so
    // the place in the scenario does not move.
    const auto& profile = Sorvane::Profile::DataSingleton<Profile>::Instance();
    if (!profile || !profile->Progression) return;
    profile->Progression->WinStreak = 0;
    profile->Progression->LoseStreak = 0;
    profile->Save();
    engine::Debug::Log("[BotMatchmakingDebugView] Reset streaks to 0");
}

void BotMatchmakingDebugView::IncrementGameEndCount() {
    ProgressionSection* progression = Progression();
    if (!progression) return;
    // Advances the match count without calling either streak update, which lets the scenario be
    // stepped through on its own.
    progression->UpdateMatchCount();
    engine::Debug::Log(engine::Format::String("[BotMatchmakingDebugView] GameEndCount incremented to: {0}",
                                              progression->GameEndCount));
}

void BotMatchmakingDebugView::Awake() {
    // A second view destroys its own object and returns before the registration below, so only the
    // first one is registered for drawing.
    if (_instance && _instance.get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    _instance = this;
    // Instance also does this for the object it creates; repeating it here covers a view that was
    // added some other way.
    engine::DontDestroyOnLoad(gameObject());
    _guiRegistration = engine::GUIDrawerRegistration(this, this);
}

void BotMatchmakingDebugView::OnDestroy() {
    // Only the recorded view clears the pointer, so destroying a duplicate leaves the first view
    // in place. Once cleared, the next Instance call creates a new view.
    if (_instance.get() == this) _instance = nullptr;
}

}  // namespace Match
