#include "match/Bot/BotData.h"

#include <utility>
#include <vector>

#include "match/Bot/BotConfig.h"
#include "match/Gameplay/CVP/CVPGameConfig.h"

void BotData::Init(std::shared_ptr<const CVPGameConfig> config, std::shared_ptr<::BotConfig> botConfig) {
    _config = std::move(config);
    BotConfig = std::move(botConfig);
}

int32_t BotData::AddScore(int32_t baseScore, bool isSpacebar, bool isPerfect) {
    int32_t points = baseScore;
    if (isSpacebar && isPerfect) {
        ++SpacebarStreak;
        points = baseScore * GetStreakMultiplier(SpacebarStreak);
    } else if (isSpacebar) {
        SpacebarStreak = 0;
    }
    Score += points;
    return points;
}

int32_t BotData::GetStreakMultiplier(int32_t streak) const {
    if (!_config) return 1;
    const std::vector<int32_t>& thresholds = _config->StreakThresholds();
    if (thresholds.empty() || streak < thresholds[0]) return 1;
    size_t step = thresholds.size() - 1;
    for (size_t i = 1; i < thresholds.size(); ++i) {
        if (thresholds[i] > streak) {
            step = i - 1;
            break;
        }
    }
    const std::vector<int32_t>& multipliers = _config->StreakMultipliers();
    return step < multipliers.size() ? multipliers[step] : 1;
}

void BotData::AddPerformanceStats(int32_t toleranceIndex) {
    switch (toleranceIndex) {
        case 0:
            ++PerfectHits;
            break;
        case 1:
            ++GreatHits;
            break;
        case 2:
            ++CoolHits;
            break;
        default:
            break;
    }
}

void BotData::AddMissPerformanceStats() {
    ++MissHits;
}

void BotData::Reset() {
    Score = 0;
    PerfectHits = 0;
    GreatHits = 0;
    CoolHits = 0;
    MissHits = 0;
    SpacebarStreak = 0;
}
