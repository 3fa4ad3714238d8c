/*
 * Loads the scoring tables of the match from live content and picks the timing windows a touch is
 * judged by. Init runs three independent steps, and each one leaves its tables as they are when
 * live content has no rows for it. Rows are checked while they are copied: an unusable window
 * gives way to a fallback and points are clamped, with a warning that names the row. The new
 * tables are built in local vectors and moved into the members at the end of a step.
 */
#include "match/Gameplay/CVP/CVPGameConfig.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include <fmt/format.h>

#include "match/Gameplay/CVP/CVPExtensions.h"
#include "platform/Log/Debug.h"
#include "profile/Config/BalancyDataBinding.h"

namespace Match {

namespace {

// Bounds of the live-content points and multipliers: one hit's points, multiplied by its streak, stay far
// inside the score's range, and a flawless play still scores its maximum.
constexpr int32_t kMaxTilePoints = 100'000;
// At both limits one hit is worth 100,000 x 1,000 = 100,000,000 points, well below the
// 2,147,483,647 an int32_t can hold.
constexpr int32_t kMaxStreakMultiplier = 1'000;

// A timing window is a distance; one that is negative or not a number would judge no touch at all.
float UsableWindow(float value, float fallback, std::string_view uid, std::string_view field) {
    // Zero passes as a usable window. Infinity does not, so a catch-all window has to be a large
    // finite number such as the 9999 below.
    if (std::isfinite(value) && value >= 0) return value;
    engine::Debug::LogWarning(
        fmt::format("[CVPGameConfig] ScoreConfig {}: {} {} is not a usable timing window; "
                    "{} is used",
                    uid, field, value, fallback));
    return fallback;
}

// Clamps instead of falling back: 250,000 points become 100,000, and -5 becomes 0. The range must
// have low <= high, as std::clamp requires.
int32_t UsableCount(int32_t value, int32_t low, int32_t high, std::string_view table, std::string_view uid,
                    std::string_view field) {
    const int32_t clamped = std::clamp(value, low, high);
    if (clamped != value)
        engine::Debug::LogWarning(
            fmt::format("[CVPGameConfig] {} {}: {} {} lies outside {} to {}; {} is used", table, uid, field,
                        value, low, high, clamped));
    return clamped;
}

}  // namespace

int32_t CVPGameConfig::GetPerfectTolerance(std::optional<float> touchDiffTime,
                                           const Rhythm::TileContext* tileContext) const {
    // Without a tile the kind is unknown, so the touch is judged by the base class's windows.
    if (tileContext && CVPExtensions::GetTileKind(*tileContext) == CVPTileKind::Spacebar)
        return WalkWindows(spacebarOffsetTolerance, touchDiffTime);
    return CV3GameConfig::GetPerfectTolerance(touchDiffTime, tileContext);
}

void CVPGameConfig::Init() {
    InitScoreConfigs();
    InitStreakConfigs();
    InitGradeRankAccuracies();
}

void CVPGameConfig::InitScoreConfigs() {
    const auto& rows = BalancyDataBinding::ScoreConfigs();
    // This leaves before the long-tile bonus too, so without score rows that value also stays as
    // it was.
    if (rows.empty()) return;
    // The first row of each grade, Perfect to Miss.
    std::array<std::shared_ptr<const LiveContent::ScoreConfig>, 4> byGrade;
    for (const auto& row : rows) {
        if (!row) continue;
        const auto grade = static_cast<int32_t>(row->HitAccuracy);
        // The grade is used as an index into byGrade, so a row with a grade outside 0 to 3 is
        // dropped here.
        if (grade < 0 || grade >= static_cast<int32_t>(byGrade.size())) continue;
        if (!byGrade[static_cast<size_t>(grade)]) byGrade[static_cast<size_t>(grade)] = row;
    }
    // A grade without a row takes these values, not the ones the config held before. With rows for
    // grades 0 and 1 alone, grade 2 gets window 1 and score 1, and grade 3 gets window 9999.
    static constexpr std::array<float, 4> kWindowFallbacks{0.25f, 0.5f, 1, 9999};
    static constexpr std::array<int32_t, 3> kScoreFallbacks{3, 2, 1};
    std::vector<float> windows;
    std::vector<float> spacebarWindows;
    std::vector<int32_t> scores;
    for (size_t grade = 0; grade < byGrade.size(); ++grade) {
        const auto& row = byGrade[grade];
        if (!row) {
            windows.push_back(kWindowFallbacks[grade]);
            spacebarWindows.push_back(kWindowFallbacks[grade]);
            if (grade < kScoreFallbacks.size()) scores.push_back(kScoreFallbacks[grade]);
            continue;
        }
        const std::string& uid = row->ServiceId;
        windows.push_back(
            UsableWindow(row->TimingWindowRatio, kWindowFallbacks[grade], uid, "timingWindowRatio"));
        spacebarWindows.push_back(
            UsableWindow(row->SpacebarTiming, kWindowFallbacks[grade], uid, "spacebarTiming"));
        // A Miss scores nothing whatever its row says.
        if (grade < kScoreFallbacks.size())
            scores.push_back(UsableCount(row->Score, 0, kMaxTilePoints, "ScoreConfig", uid, "score"));
    }
    // The fourth score, for Miss, keeps the list as long as the window lists, so each window index
    // has a score.
    scores.push_back(0);
    perfectOffsetTolerance = std::move(windows);
    spacebarOffsetTolerance = std::move(spacebarWindows);
    perfectScore = std::move(scores);
    const auto bonus = BalancyDataBinding::GetBonusScore("tileLong");
    // A missing bonus row sets the bonus to 1 instead of keeping the earlier value.
    bonusTileLongScore =
        bonus ? UsableCount(bonus->Score, 0, kMaxTilePoints, "BonusScore", bonus->ServiceId, "score") : 1;
}

void CVPGameConfig::InitStreakConfigs() {
    const auto& rows = BalancyDataBinding::StreakConfigs();
    if (rows.empty()) return;
    std::vector<int32_t> multipliers;
    std::vector<int32_t> thresholds;
    for (const auto& row : rows) {
        // A null row is left out of both lists, so multiplier and threshold at the same index
        // still come from the same row.
        if (!row) continue;
        multipliers.push_back(UsableCount(row->StreakMultipliers, 0, kMaxStreakMultiplier, "StreakConfig",
                                          row->ServiceId, "streakMultipliers"));
        thresholds.push_back(row->StreakThresholds);
    }
    _streakMultipliers = std::move(multipliers);
    _streakThresholds = std::move(thresholds);
}

void CVPGameConfig::InitGradeRankAccuracies() {
    const auto& rows = BalancyDataBinding::GradeRankAccuracies();
    if (rows.empty()) return;
    std::vector<float> accuracies;
    for (const auto& row : rows) {
        // The accuracies keep the order of the live-content rows; nothing sorts them here.
        if (row) accuracies.push_back(row->Accuracy);
    }
    _gradeRankAccuracies = std::move(accuracies);
}

}  // namespace Match
