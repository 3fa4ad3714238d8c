#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "match/Bot/BotAccuracyConfig.h"
#include "profile/Config/BotConfig.h"
#include "profile/Config/MatchRule.h"
#include "profile/Config/SongDifficulty.h"

class ProgressionSection;

namespace Match {

class BotConfig;

// Chooses the live bot profiles the opponents play with and copies them into the opponent slots: by the
// match rule of the player's level, then the rule's scenario for the player's finished-match count, then
// the player's win or lose streak, else at random; a missing rule or data widens the choice, logged.
class BotMatchmakingService final {
public:
    using Profiles = std::vector<std::shared_ptr<const LiveContent::BotConfig>>;

    // The slots of the last copy, shared with the caller: entries 0 and 1 name the opponents' profiles.
    static inline std::vector<std::shared_ptr<BotConfig>> cachedBotConfigs;

    // Fills the slots from the player's progression and returns how many were filled.
    static int32_t PopulateRandomBotConfigs(const std::vector<std::shared_ptr<BotConfig>>& customBotConfigs,
                                            std::optional<LiveContent::SongDifficulty> songDifficulty);

    static Profiles GetBotsBasedOnProgression(const ProgressionSection* progression, int32_t botCount,
                                              std::optional<LiveContent::SongDifficulty> songDifficulty);
    static Profiles GetBotsBasedOnProgression(int32_t userWinStreak, int32_t userLoseStreak,
                                              int32_t gameEndCount, int32_t botCount,
                                              std::optional<LiveContent::SongDifficulty> songDifficulty);
    // The last rule, scanning from the end, whose level the player has reached; none without one.
    static std::shared_ptr<const LiveContent::MatchRule> FindMatchingRule(int32_t userLevel);
    // botCount copies of the scenario's profile for this finished-match count; empty once it is used up.
    static Profiles GetBotsFromScenario(const LiveContent::MatchRule& matchRule, int32_t gameEndCount,
                                        int32_t botCount);
    static Profiles GetBotsBasedOnStreak(int32_t userWinStreak, int32_t userLoseStreak, int32_t botCount,
                                         std::optional<LiveContent::SongDifficulty> songDifficulty);
    static bool ShouldBotsWin(int32_t userWinStreak, int32_t userLoseStreak,
                              const LiveContent::MatchRule& matchRule);
    static Profiles GetBotsByWinCriteria(bool shouldBotsWin, int32_t botCount,
                                         std::optional<LiveContent::SongDifficulty> songDifficulty);
    static Profiles GetRandomBots(int32_t botCount,
                                  std::optional<LiveContent::SongDifficulty> songDifficulty);

    // Copies profile i into slot i; returns how many were copied.
    static int32_t ConvertToCustomBotConfigs(const Profiles& liveBotConfigs,
                                             const std::vector<std::shared_ptr<BotConfig>>& customBotConfigs);
    static bool ConvertToCustomBotConfig(const std::shared_ptr<const LiveContent::BotConfig>& liveBotConfig,
                                         const std::shared_ptr<BotConfig>& customBotConfig);
    static void SetBotConfigData(BotConfig& botConfig, const std::string& botId,
                                 const BotAccuracyConfig& generalAccuracy,
                                 const BotAccuracyConfig& perfectTileAccuracy);
    static void LogBotConfig(const BotConfig* botConfig);

private:
    // The level of the profile's own progression; none without a profile.
    static std::optional<int32_t> ProfileLevel();
    // botCount uniform draws from pool, repeats allowed.
    static Profiles Draw(const Profiles& pool, int32_t botCount);
};

}  // namespace Match
