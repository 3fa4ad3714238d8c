#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "profile/Resources/LocalResourceItem.h"

namespace Match {
class CVPGameData;
class CVPMatchData;
class MaxScoreResult;
class RankData;
}  // namespace Match

// Condenses one finished match into the flat record the end-of-song analytics events read.
class SongEventDataHelper final {
public:
    struct SongEventData {
        std::string Bot1DiffType;
        std::string Bot2DiffType;
        std::string SongId;
        std::string SongTitle;
        std::string SongDifficulty;
        int32_t SongOrder = 0;
        std::string SongPlayType;
        std::string SongUniqueType;
        // The play type's name again; no event reads it.
        std::string Tutorial;
        // The scores at ranks 2 and 3 when a bot holds them, else 0: they follow rank order, not bot order.
        int32_t Bot1Score = 0;
        int32_t Bot2Score = 0;
        int32_t UserSongScore = 0;
        int32_t MaxSongScore = 0;
        float SongPerformanceRate = 0;
        float PerfectRate = 0;
        float GreateRate = 0;
        float CoolRate = 0;
        float MissRate = 0;
        int32_t Combo = 0;
        std::string MatchRanking;
        // The win streak, or the lose streak negated when there is no win streak.
        int32_t FirstStreak = 0;
        int32_t ExpGain = 0;
        int32_t CoinGain = 0;
    };

    // None without match data, without a live game data asset, or without the player's ranking row.
    // rewards may be null (the record at the song's end, before rewards are granted).
    static std::optional<SongEventData> GetSongEventData(Match::CVPMatchData* matchData,
                                                         const Match::CVPGameData* gameData,
                                                         const std::vector<LocalResourceItem>* rewards);
    // The same from the match's standings (highest score first) and its maximum score (may be null).
    static std::optional<SongEventData> GetSongEventData(const std::vector<Match::RankData>& rankingData,
                                                         const Match::MaxScoreResult* maxScore,
                                                         const Match::CVPGameData& gameData,
                                                         const std::vector<LocalResourceItem>* rewards);
};
