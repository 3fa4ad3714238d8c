/*
 * Counts a chart's playable notes by kind and turns the counts into the highest score the
 * configuration allows. CalculateMaxScore drives this: CountTileTypes runs first, each count goes
 * through its own formula, and the three partial scores are summed. Regular and long tiles are a
 * flat price per tile, while spacebar tiles are priced one by one because the multiplier depends
 * on the streak reached. The streak breakdown takes its own path, cutting the tiles into runs of
 * threshold length and looking up a multiplier for each run.
 */
#include "match/Gameplay/CVP/MaxScoreCalculator.h"

#include "match/Gameplay/CVP/CVPGameConfig.h"
#include "rhythm_engine/Rhythm/Core/ScorePoints.h"

namespace Match {

namespace {

// The first entry of the table is the price of a Perfect. With an empty table it is 0, which
// leaves the long tile bonus as the only source of points.
int32_t PerfectPoints(const CVPGameConfig& config) {
    return config.perfectScore.empty() ? 0 : config.perfectScore.front();
}

}  // namespace

TileCounts MaxScoreCalculator::CountTileTypes(const std::vector<std::shared_ptr<Rhythm::SongNote>>& songData,
                                              int32_t laneCount) {
    TileCounts counts;
    for (const auto& note : songData) {
        // Lanes count from 1. A skipped note enters no counter, so the total stays the sum of the
        // three kinds.
        if (!note || note->lane < 1 || note->lane > laneCount) continue;
        ++counts.TotalTiles;
        if (note->type == "perfect") {
            ++counts.SpacebarTiles;
        } else if (note->type == "long") {
            ++counts.LongTiles;
        } else {
            // Any type string other than the two above lands here, an empty one included.
            ++counts.RegularTiles;
        }
    }
    return counts;
}

MaxScoreResult MaxScoreCalculator::CalculateMaxScore(
    const std::vector<std::shared_ptr<Rhythm::SongNote>>& songData, const CVPGameConfig& config) {
    const TileCounts counts = CountTileTypes(songData, config.laneCount());
    MaxScoreResult result;
    result.TotalTileCount = counts.TotalTiles;
    result.RegularTileCount = counts.RegularTiles;
    result.SpacebarTileCount = counts.SpacebarTiles;
    result.LongTileCount = counts.LongTiles;
    result.RegularTileMaxScore = CalculateRegularTileMaxScore(counts.RegularTiles, config);
    result.SpacebarTileMaxScore = CalculateSpacebarTileMaxScore(counts.SpacebarTiles, config);
    result.LongTileBonusScore = CalculateLongTileScore(counts.LongTiles, config);
    // The first operand is widened, so both additions run in 64 bits and three large partial
    // scores cannot overflow before Clamp brings the sum back to 32 bits.
    result.TotalMaxScore = Rhythm::ScorePoints::Clamp(
        int64_t{result.LongTileBonusScore} + result.RegularTileMaxScore + result.SpacebarTileMaxScore);
    return result;
}

int32_t MaxScoreCalculator::CalculateRegularTileMaxScore(int32_t regularTileCount,
                                                         const CVPGameConfig& config) {
    return Rhythm::ScorePoints::Multiply(regularTileCount, PerfectPoints(config));
}

int32_t MaxScoreCalculator::CalculateSpacebarTileMaxScore(int32_t spacebarTileCount,
                                                          const CVPGameConfig& config) {
    int32_t total = 0;
    // Tile number n is paid at the multiplier of streak n. With a Perfect of 100, threshold 2 and
    // multiplier 3, three tiles give 100 + 300 + 300 = 700. A count of 0 or less gives 0.
    for (int32_t streak = 1; streak <= spacebarTileCount; ++streak)
        total = Rhythm::ScorePoints::Add(
            total, Rhythm::ScorePoints::Multiply(PerfectPoints(config), GetStreakMultiplier(streak, config)));
    return total;
}

int32_t MaxScoreCalculator::CalculateLongTileScore(int32_t longTileCount, const CVPGameConfig& config) {
    return Rhythm::ScorePoints::Multiply(
        longTileCount, Rhythm::ScorePoints::Add(PerfectPoints(config), config.BonusTileLongScore()));
}

int32_t MaxScoreCalculator::StreakMultiplierOf(int32_t streak, const std::vector<int32_t>& thresholds,
                                               const std::vector<int32_t>& multipliers) {
    auto step = static_cast<int32_t>(thresholds.size()) - 1;
    // Finds the last step reached, stopping at the first threshold above the streak, so thresholds
    // must ascend. With thresholds 5, 10 and multipliers 2, 3, a streak of 4 gives 1, 7 gives 2
    // and 12 gives 3.
    for (size_t i = 0; i < thresholds.size(); ++i) {
        if (thresholds[i] > streak) {
            step = static_cast<int32_t>(i) - 1;
            break;
        }
    }
    // Covers a streak below the first threshold, empty thresholds, and a multiplier list shorter
    // than the thresholds.
    if (step < 0 || step >= static_cast<int32_t>(multipliers.size())) return 1;
    return multipliers[static_cast<size_t>(step)];
}

int32_t MaxScoreCalculator::GetStreakMultiplier(int32_t streak, const CVPGameConfig& config) {
    return StreakMultiplierOf(streak, config.StreakThresholds(), config.StreakMultipliers());
}

std::vector<int32_t> MaxScoreCalculator::CalculateOptimalStreakDistribution(int32_t totalSpacebarTiles,
                                                                            const CVPGameConfig& config) {
    std::vector<int32_t> runs;
    int32_t left = totalSpacebarTiles;
    const auto& thresholds = config.StreakThresholds();
    // Takes the longest runs first, walking the thresholds from the back. With thresholds 5 and
    // 10, 17 tiles become runs of 10, 5, 1 and 1.
    for (auto it = thresholds.rbegin(); it != thresholds.rend() && left > 0; ++it) {
        // A step of 0 or less would never use tiles up; those tiles fall to single runs below.
        if (*it <= 0) continue;
        while (left >= *it) {
            runs.push_back(*it);
            left -= *it;
        }
    }
    for (; left > 0; --left)
        runs.push_back(1);
    return runs;
}

SpacebarScoreBreakdown MaxScoreCalculator::GetSpacebarScoreBreakdown(int32_t spacebarTileCount,
                                                                     const CVPGameConfig& config) {
    SpacebarScoreBreakdown breakdown;
    breakdown.TotalSpacebarTiles = spacebarTileCount;
    if (spacebarTileCount <= 0) return breakdown;
    for (const int32_t length : CalculateOptimalStreakDistribution(spacebarTileCount, config)) {
        const int32_t multiplier = GetStreakMultiplier(length, config);
        const int32_t score = Rhythm::ScorePoints::Multiply(PerfectPoints(config), multiplier);
        breakdown.StreakScores.push_back({length, multiplier, score});
        breakdown.TotalScore = Rhythm::ScorePoints::Add(breakdown.TotalScore, score);
    }
    return breakdown;
}

}  // namespace Match
