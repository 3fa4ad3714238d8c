/*
 * Keeps one bot's running score, hit counts and spacebar streak. Scoring and counting are
 * separate: AddScore changes no hit count, so a caller records the grade through one of the stats
 * methods as well.
 */
#include "match/Bot/BotData.h"

#include <utility>

#include "match/Bot/BotConfig.h"
#include "match/Gameplay/CVP/CVPGameConfig.h"
#include "match/Gameplay/CVP/MaxScoreCalculator.h"
#include "rhythm_engine/Rhythm/Core/ScorePoints.h"

namespace Match {

void BotData::Init(std::shared_ptr<const CVPGameConfig> config, std::shared_ptr<Match::BotConfig> botConfig) {
    _config = std::move(config);
    BotConfig = std::move(botConfig);
}

int32_t BotData::AddScore(int32_t baseScore, bool isSpacebar, bool isPerfect) {
    int32_t points = baseScore;
    if (isSpacebar && isPerfect) {
        // The streak grows before the lookup, so the first perfect spacebar hit is multiplied as
        // streak 1, not 0.
        ++SpacebarStreak;
        points = Rhythm::ScorePoints::Multiply(baseScore, GetStreakMultiplier(SpacebarStreak));
    } else if (isSpacebar) {
        // A spacebar hit below perfect ends the streak and earns its base points. A general tile
        // reaches neither branch and leaves the streak alone.
        SpacebarStreak = 0;
    }
    Score = Rhythm::ScorePoints::Add(Score, points);
    return points;
}

int32_t BotData::GetStreakMultiplier(int32_t streak) const {
    return _config ? MaxScoreCalculator::GetStreakMultiplier(streak, *_config) : 1;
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

}  // namespace Match
