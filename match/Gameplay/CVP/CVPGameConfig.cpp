#include "match/Gameplay/CVP/CVPGameConfig.h"

#include <array>

#include "match/Gameplay/CVP/CVPExtensions.h"
#include "profile/Config/BalancyDataBinding.h"

namespace Match {

int32_t CVPGameConfig::GetPerfectTolerance(std::optional<float> touchDiffTime,
                                           const Rhythm::TileContext* tileContext) const {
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
    if (rows.empty()) return;
    // The first row of each grade, Perfect to Miss.
    std::array<std::shared_ptr<const LiveContent::ScoreConfig>, 4> byGrade;
    for (const auto& row : rows) {
        if (!row) continue;
        const auto grade = static_cast<int32_t>(row->HitAccuracy);
        if (grade < 0 || grade >= static_cast<int32_t>(byGrade.size())) continue;
        if (!byGrade[static_cast<size_t>(grade)]) byGrade[static_cast<size_t>(grade)] = row;
    }
    static constexpr std::array<float, 4> kWindowFallbacks{0.25f, 0.5f, 1, 9999};
    static constexpr std::array<int32_t, 3> kScoreFallbacks{3, 2, 1};
    std::vector<float> windows;
    std::vector<float> spacebarWindows;
    std::vector<int32_t> scores;
    for (size_t grade = 0; grade < byGrade.size(); ++grade) {
        const auto& row = byGrade[grade];
        windows.push_back(row ? row->TimingWindowRatio : kWindowFallbacks[grade]);
        spacebarWindows.push_back(row ? row->SpacebarTiming : kWindowFallbacks[grade]);
        // A Miss scores nothing whatever its row says.
        if (grade < kScoreFallbacks.size()) scores.push_back(row ? row->Score : kScoreFallbacks[grade]);
    }
    scores.push_back(0);
    perfectOffsetTolerance = std::move(windows);
    spacebarOffsetTolerance = std::move(spacebarWindows);
    perfectScore = std::move(scores);
    const auto bonus = BalancyDataBinding::GetBonusScore("tileLong");
    bonusTileLongScore = bonus ? bonus->Score : 1;
}

void CVPGameConfig::InitStreakConfigs() {
    const auto& rows = BalancyDataBinding::StreakConfigs();
    if (rows.empty()) return;
    std::vector<int32_t> multipliers;
    std::vector<int32_t> thresholds;
    for (const auto& row : rows) {
        if (!row) continue;
        multipliers.push_back(row->StreakMultipliers);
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
        if (row) accuracies.push_back(row->Accuracy);
    }
    _gradeRankAccuracies = std::move(accuracies);
}

}  // namespace Match
