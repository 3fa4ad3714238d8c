/*
 * Gathers a match's standings, maximum score and song data into one record for analytics. The
 * pointer overload rejects unusable input and unpacks the match; the reference overload does the
 * work. Besides its arguments, that one reads the cached bot configs and the profile's streaks, so
 * the record reflects their state at the moment of the call. An absent optional source leaves its
 * fields at 0 or empty.
 */
#include "startup/Gameplay/EventTracking/SongEventDataHelper.h"

#include <algorithm>

#include "match/Bot/BotConfig.h"
#include "match/Bot/BotMatchmakingService.h"
#include "match/Gameplay/CVP/CVPMatchData.h"
#include "match/Gameplay/CVP/MaxScoreResult.h"
#include "match/Records/CVPGameData.h"
#include "profile/Profile/Profile.h"
#include "profile/Profile/Progression/ProgressionSection.h"
#include "profile/Sorvane/Profile/DataSingleton.h"

namespace {

// The score of the row at this rank when a bot holds it.
int32_t BotScoreAtRank(const std::vector<Match::RankData>& rows, size_t rank) {
    // Ranks count from 1, so rank 2 reads rows[1]. For bot 900, player 800, bot 700, rank 2 gives
    // 0 and rank 3 gives 700.
    if (rows.size() < rank || rows[rank - 1].IsPlayer) return 0;
    return rows[rank - 1].Score;
}

float Rate(int32_t part, int32_t whole) {
    // Both casts come before the division, so 3 of 4 gives 0.75 and not 0. The caller must rule
    // out a whole of 0.
    return static_cast<float>(part) / static_cast<float>(whole);
}

int32_t FirstStreak() {
    const auto& profile = Sorvane::Profile::DataSingleton<Profile>::Instance();
    if (!profile || !profile->Progression) return 0;
    const auto& progression = *profile->Progression;
    // One signed number carries both streaks: three wins give 3, two losses give -2, and neither
    // gives 0.
    return progression.WinStreak != 0 ? progression.WinStreak : -progression.LoseStreak;
}

}  // namespace

std::optional<SongEventDataHelper::SongEventData> SongEventDataHelper::GetSongEventData(
    Match::CVPMatchData* matchData, const Match::CVPGameData* gameData,
    const std::vector<LocalResourceItem>* rewards) {
    // A non-null asset may already be destroyed, so the pointer test alone is not enough.
    if (!matchData || !gameData || gameData->destroyed()) return std::nullopt;
    return GetSongEventData(matchData->GetRankingData(), matchData->MaxScore().get(), *gameData, rewards);
}

std::optional<SongEventDataHelper::SongEventData> SongEventDataHelper::GetSongEventData(
    const std::vector<Match::RankData>& rows, const Match::MaxScoreResult* maxScore,
    const Match::CVPGameData& gameData, const std::vector<LocalResourceItem>* rewards) {
    SongEventData data;
    const auto& cached = Match::BotMatchmakingService::cachedBotConfigs;
    // Both slots must exist before either is read, and each may still be null, which leaves that
    // bot's type empty.
    if (cached.size() >= 2) {
        if (cached[0]) data.Bot1DiffType = cached[0]->BotId();
        if (cached[1]) data.Bot2DiffType = cached[1]->BotId();
    }

    const auto player = std::find_if(rows.begin(), rows.end(), [](const auto& row) { return row.IsPlayer; });
    if (player == rows.end()) return std::nullopt;

    data.SongId = gameData.SongId;
    data.SongTitle = gameData.SongTitle;
    data.SongDifficulty = gameData.SongDifficulty;
    data.SongOrder = gameData.SongOrder;
    data.SongPlayType = std::string(Match::ToString(gameData.SongPlayType));
    data.SongUniqueType = std::string(Match::ToString(gameData.SongUniqueType));
    data.Tutorial = data.SongPlayType;

    data.UserSongScore = player->Score;
    if (maxScore) {
        data.MaxSongScore = maxScore->TotalMaxScore;
        data.SongPerformanceRate = data.MaxSongScore > 0 ? Rate(data.UserSongScore, data.MaxSongScore) : 0.0f;
    }

    const int32_t judged = player->PerfectHits + player->GreatHits + player->CoolHits + player->MissHits;
    // Hits of 60, 20, 10 and 10 give rates 0.6, 0.2, 0.1 and 0.1. With nothing judged the rates
    // stay 0, which avoids dividing by zero.
    if (judged >= 1) {
        data.PerfectRate = Rate(player->PerfectHits, judged);
        data.GreateRate = Rate(player->GreatHits, judged);
        data.CoolRate = Rate(player->CoolHits, judged);
        data.MissRate = Rate(player->MissHits, judged);
    }
    data.Combo = player->Streak;
    data.FirstStreak = FirstStreak();
    data.MatchRanking = std::to_string(player->Rank);
    data.Bot1Score = BotScoreAtRank(rows, 2);
    data.Bot2Score = BotScoreAtRank(rows, 3);

    if (rewards) {
        for (const auto& reward : *rewards) {
            // Amounts add up over the list: coin entries of 50 and 30 give 80. Types other than
            // Coin and Exp are passed over.
            if (reward.Type == LiveContent::ResourceType::Coin) data.CoinGain += reward.Amount;
            if (reward.Type == LiveContent::ResourceType::Exp) data.ExpGain += reward.Amount;
        }
    }
    return data;
}
