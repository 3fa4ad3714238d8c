#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "match/Gameplay/CVP/CV3GameConfig.h"

namespace Match {

class BotConfig;

// The match against two bots: spacebar timing windows, the spacebar streak table, the long-tile bonus, the
// result grade thresholds and the bot slots. Init overwrites the scoring tables from live content.
class CVPGameConfig : public CV3GameConfig {
public:
    std::vector<float> spacebarOffsetTolerance{0.2f, 0.4f, 9999};

    // Spacebar tiles are judged with their own windows.
    int32_t GetPerfectTolerance(std::optional<float> touchDiffTime,
                                const Rhythm::TileContext* tileContext) const override;

    const std::vector<int32_t>& StreakMultipliers() const { return _streakMultipliers; }
    const std::vector<int32_t>& StreakThresholds() const { return _streakThresholds; }
    int32_t BonusTileLongScore() const { return bonusTileLongScore; }
    const std::vector<float>& GradeRankAccuracies() const { return _gradeRankAccuracies; }
    const std::vector<std::shared_ptr<BotConfig>>& BotConfigs() const { return _botConfigs; }
    // The slots are set where the editor would: the matchmaking fills these same assets.
    void SetBotConfigs(std::vector<std::shared_ptr<BotConfig>> botConfigs) {
        _botConfigs = std::move(botConfigs);
    }

    // Replaces the scoring tables with the live content's; a table that is missing or empty keeps its values.
    void Init();
    void InitScoreConfigs();
    void InitStreakConfigs();
    void InitGradeRankAccuracies();

protected:
    std::vector<int32_t> _streakMultipliers{2, 3, 4, 5};
    std::vector<int32_t> _streakThresholds{1, 3, 6, 11};
    int32_t bonusTileLongScore = 1;
    std::vector<float> _gradeRankAccuracies{0.9f, 0.8f, 0.7f, 0.6f};
    std::vector<std::shared_ptr<BotConfig>> _botConfigs;
};

}  // namespace Match
