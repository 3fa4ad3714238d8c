#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "match/Records/MatchPlayerInfo.h"
#include "match/Records/RankData.h"
#include "profile/Resources/LocalResourceItem.h"
#include "screens/UI/Popups/GameResultPopup.h"

namespace Match {
class CVPMatchData;
class MaxScoreResult;
}  // namespace Match
namespace Rhythm {
class RhythmContext;
}  // namespace Rhythm

namespace MatchFlow {

// The end of one match as the match flow records it: the win or lose streak the next matchmaking reads,
// the finished-match count, the result rows with their grades, the rewards and best score granted through
// the profile, the result analytics, the result popup (or the first-run congratulations) and the tutorial
// topic the match completed. Reads the flow's state of the match it is made for.
class GameResult final {
public:
    GameResult(std::shared_ptr<Rhythm::RhythmContext> rhythmContext, std::string currentSongId,
               std::vector<Match::MatchPlayerInfo> playerInfoList);

    // The player's row at rank 1 extends the win streak, any other rank the lose streak.
    void RecordGameResult();
    // Counts the match, shows its result, then marks the first tutorial topic not yet done.
    void OnGameStop();
    void ShowGameResult();
    // Grants the rewards as it builds the data.
    Screens::GameResultPopup::Data CreateGameResultData(Match::CVPMatchData& matchData);
    // Empty, with nothing granted, when the ranking has no player row. isWin is not read.
    std::vector<LocalResourceItem> CreateRewardsFromPerformance(const std::vector<Match::RankData>& rankings,
                                                                bool isWin);
    // "S", "A", "B" or "C" by the match configuration's grade thresholds.
    std::string GetGradeRank(const Match::MaxScoreResult* maxScore, int32_t score) const;
    void LogSongResult(Match::CVPMatchData* matchData, const std::vector<LocalResourceItem>& rewards);
    // Null, with an error logged, without a rhythm context.
    std::shared_ptr<Match::CVPMatchData> GetCurrentMatchData() const;

    // The grade of score out of maxScore: the letter of the first threshold the ratio reaches, by position
    // (S, A, B, C); "C" without thresholds, for a maximum of 0 or when none (or a fifth or later) is reached.
    static std::string GradeOf(const std::vector<float>& thresholds, int32_t maxScore, int32_t score);

private:
    bool IsFirstTimeTutorial() const;

    std::shared_ptr<Rhythm::RhythmContext> _rhythmContext;
    std::string _currentSongId;
    std::vector<Match::MatchPlayerInfo> _playerInfoList;
};

}  // namespace MatchFlow
