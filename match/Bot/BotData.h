#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Match {

class BotConfig;
class CVPGameConfig;

// One bot's state during a match: who it is, its rates and what it has scored.
class BotData {
public:
    std::string Name;
    int32_t Score = 0;
    // Stays 0; the streak reported for a bot is SpacebarStreak.
    int32_t Streak = 0;
    int32_t PerfectHits = 0;
    int32_t GreatHits = 0;
    int32_t CoolHits = 0;
    // Misses, the notes skipped after a miss included.
    int32_t MissHits = 0;
    // Consecutive perfect grades on spacebar tiles.
    int32_t SpacebarStreak = 0;
    // The bot's rates; none when the match has fewer slots than bots.
    std::shared_ptr<Match::BotConfig> BotConfig;
    std::string UserAvatar;
    int32_t Level = 0;
    std::string Dancer;

    void Init(std::shared_ptr<const CVPGameConfig> config, std::shared_ptr<Match::BotConfig> botConfig);

    // Adds the points of one graded hit, with the spacebar streak multiplier, and returns them.
    int32_t AddScore(int32_t baseScore, bool isSpacebar, bool isPerfect);
    // The spacebar streak step's multiplier; 1 without the configuration's tables or below their first step.
    int32_t GetStreakMultiplier(int32_t streak) const;
    void AddPerformanceStats(int32_t toleranceIndex);
    void AddMissPerformanceStats();
    // Scores, hit counts and the spacebar streak back to 0; who the bot is stays.
    void Reset();

private:
    std::shared_ptr<const CVPGameConfig> _config;
};

}  // namespace Match
