/*
 * Turns a finished match into profile changes, a result screen and analytics. OnGameStop drives
 * the main path through ShowGameResult, which builds the popup data, granting rewards on the way,
 * then logs and shows it. RecordGameResult stands apart from that path and only updates the
 * streaks. The methods share the rhythm context, from which match data, game data and
 * configuration are read, and the current profile singleton. A missing piece mostly ends a step
 * early instead of failing.
 */
#include "match_flow/Gameplay/GameResult.h"

#include <algorithm>
#include <array>

#include "game_settings/EventTracking/GameEventTracking.h"
#include "match/Bot/BotConfig.h"
#include "match/Bot/BotMatchmakingService.h"
#include "match/Gameplay/CVP/CVPExtensions.h"
#include "match/Gameplay/CVP/CVPGame.h"
#include "match/Gameplay/CVP/CVPGameConfig.h"
#include "match/Gameplay/CVP/CVPMatchData.h"
#include "match/Gameplay/CVP/MaxScoreResult.h"
#include "match/Records/CVPGameData.h"
#include "match_flow/Gameplay/TutorialProgress.h"
#include "platform/Log/Debug.h"
#include "profile/Profile/Profile.h"
#include "profile/Profile/Progression/FinishSongTask.h"
#include "profile/Sorvane/Profile/DataSingleton.h"
#include "rhythm_engine/Rhythm/Core/RhythmContext.h"
#include "screens/UI/Popups/ShowPopup.h"
#include "screens/UI/Screens/FTUECongratsScreen.h"
#include "screens/UI/Screens/GoToScreen.h"
#include "startup/Gameplay/EventTracking/SongEventDataHelper.h"

namespace MatchFlow {

namespace {

using GameEventTracking = GameSettings::GameEventTracking;

// Callers test the pointer, and the Progression or Tutorial they need, before using it.
const std::shared_ptr<Profile>& CurrentProfile() {
    return Sorvane::Profile::DataSingleton<Profile>::Instance();
}

// The result points into the given vector, so that vector must outlive it unchanged; callers
// therefore keep the ranking in a named variable. Null when no row is the player's.
const Match::RankData* PlayerRow(const std::vector<Match::RankData>& rankings) {
    const auto found = std::find_if(rankings.begin(), rankings.end(),
                                    [](const Match::RankData& row) { return row.IsPlayer; });
    return found == rankings.end() ? nullptr : &*found;
}

}  // namespace

// The song id and participants are held by value, so later changes to the caller's list don't
// reach this object, while the rhythm context stays shared.
GameResult::GameResult(std::shared_ptr<Rhythm::RhythmContext> rhythmContext, std::string currentSongId,
                       std::vector<Match::MatchPlayerInfo> playerInfoList)
    : _rhythmContext(std::move(rhythmContext)),
      _currentSongId(std::move(currentSongId)),
      _playerInfoList(std::move(playerInfoList)) {}

std::shared_ptr<Match::CVPMatchData> GameResult::GetCurrentMatchData() const {
    if (!_rhythmContext) {
        engine::Debug::LogError("Could not find current game instance or match data.");
        return nullptr;
    }
    return Match::CVPExtensions::cvpMatchData(*_rhythmContext);
}

// Any missing link in the chain reads as false, so rewards are then worked out as for an ordinary
// match.
bool GameResult::IsFirstTimeTutorial() const {
    if (!_rhythmContext) return false;
    const Match::CVPGame* game = Match::CVPExtensions::cvpGame(*_rhythmContext);
    return game && game->GameData() && game->GameData()->IsFirstTimeTutorial;
}

void GameResult::RecordGameResult() {
    const auto matchData = GetCurrentMatchData();
    const auto& profile = CurrentProfile();
    if (!matchData || !profile || !profile->Progression) return;
    const std::vector<Match::RankData> ranking = matchData->GetRankingData();
    const Match::RankData* player = PlayerRow(ranking);
    // Without a player row neither streak is touched, so an incomplete ranking doesn't count as a
    // loss.
    if (!player) return;
    if (player->Rank == 1)
        profile->Progression->UpdateWinStreak();
    else
        profile->Progression->UpdateLoseStreak();
}

void GameResult::OnGameStop() {
    const auto& profile = CurrentProfile();
    if (profile && profile->Progression) profile->Progression->UpdateMatchCount();
    // Must run before the topics are marked below: the choice between congratulations and popup,
    // and the tutorial analytics, depend on which topics are still open.
    ShowGameResult();
    if (!profile || !profile->Tutorial) return;
    // The else-if lets one match complete at most one topic: with both open, the first match marks
    // FirstGameplayTutorial, the next GameplayPvPTutorial, and later ones neither.
    if (!profile->Tutorial->IsTopicDone(TutorialTopic::FirstGameplayTutorial))
        profile->Tutorial->MarkTopicDone(TutorialTopic::FirstGameplayTutorial);
    else if (!profile->Tutorial->IsTopicDone(TutorialTopic::GameplayPvPTutorial))
        profile->Tutorial->MarkTopicDone(TutorialTopic::GameplayPvPTutorial);
}

void GameResult::ShowGameResult() {
    const auto matchData = GetCurrentMatchData();
    if (!matchData) {
        engine::Debug::LogError("Could not find match data to show game result.");
        return;
    }
    // Building the data updates the best score and finishes the song in the profile, so it has to
    // happen once per match, whichever screen follows.
    auto data = std::make_shared<Screens::GameResultPopup::Data>(CreateGameResultData(*matchData));
    // Logged before either branch because the popup branch moves data away.
    LogSongResult(matchData.get(), data->Rewards);
    if (IsTutorialTopicDone(TutorialTopic::FirstGameplayTutorial)) {
        Screens::ShowPopup::GameResult(std::move(data));
        return;
    }
    // The congratulations screen receives only the rewards; the result rows are dropped here.
    auto congrats = std::make_shared<Screens::FTUECongratsScreen::Data>();
    congrats->Rewards = data->Rewards;
    Screens::GoToScreen::FTUECongrats(std::move(congrats));
}

Screens::GameResultPopup::Data GameResult::CreateGameResultData(Match::CVPMatchData& matchData) {
    const std::vector<Match::RankData> ranking = matchData.GetRankingData();
    Screens::GameResultPopup::Data data;
    // Looks at the front row alone, so the ranking is expected to come with the best row first.
    // The empty test guards front().
    data.IsWin = !ranking.empty() && ranking.front().IsPlayer && ranking.front().Rank == 1;
    const size_t rows = std::min<size_t>(3, ranking.size());
    for (size_t i = 0; i < rows; ++i) {
        const Match::RankData& row = ranking[i];
        Screens::GameResultPopup::PlayerResultData result;
        result.Rank = row.Rank;
        result.PlayerName = row.PlayerName;
        // PlayerIndex refers to the participant list, not to the row's place in the ranking. An
        // index outside the list leaves Dancer at its default.
        if (row.PlayerIndex >= 0 && static_cast<size_t>(row.PlayerIndex) < _playerInfoList.size())
            result.Dancer = _playerInfoList[static_cast<size_t>(row.PlayerIndex)].Dancer;
        result.Score = row.Score;
        result.IsPlayer = row.IsPlayer;
        result.GradeRank = GetGradeRank(matchData.MaxScore().get(), row.Score);
        result.AvatarId = row.UserAvatar;
        result.Streak = row.Streak;
        result.PerfectHits = row.PerfectHits;
        result.GreatHits = row.GreatHits;
        result.CoolHits = row.CoolHits;
        result.MissHits = row.MissHits;
        data.PlayerResults.push_back(std::move(result));
    }
    // The false has no effect on the rewards, which follow from the player's rank.
    data.Rewards = CreateRewardsFromPerformance(ranking, false);
    return data;
}

std::vector<LocalResourceItem> GameResult::CreateRewardsFromPerformance(
    const std::vector<Match::RankData>& rankings, bool /*isWin*/) {
    const Match::RankData* player = PlayerRow(rankings);
    const auto& profile = CurrentProfile();
    if (!player || !profile || !profile->Progression) return {};
    profile->Progression->UpdateBestScore(_currentSongId, player->Score);
    return profile->Progression->FinishSong(_currentSongId, player->Rank, IsFirstTimeTutorial())->Proceed();
}

// Thresholds are tried from the front, so they need descending order. With {0.9, 0.7, 0.5}, a
// score of 750 out of 1000 gives 0.75, which misses 0.9 but reaches 0.7 at index 1: "A".
std::string GameResult::GradeOf(const std::vector<float>& thresholds, int32_t maxScore, int32_t score) {
    static constexpr std::array<const char*, 4> kLetters{"S", "A", "B", "C"};
    if (maxScore == 0 || thresholds.empty()) return "C";
    // Both sides are cast because integer division would turn every score below the maximum into
    // 0.
    const float ratio = static_cast<float>(score) / static_cast<float>(maxScore);
    for (size_t i = 0; i < thresholds.size(); ++i) {
        if (ratio >= thresholds[i]) return i < kLetters.size() ? kLetters[i] : "C";
    }
    return "C";
}

std::string GameResult::GetGradeRank(const Match::MaxScoreResult* maxScore, int32_t score) const {
    const auto config = _rhythmContext ? _rhythmContext->GetGameConfig<Match::CVPGameConfig>() : nullptr;
    if (!maxScore || !config) return "C";
    return GradeOf(config->GradeRankAccuracies(), maxScore->TotalMaxScore, score);
}

void GameResult::LogSongResult(Match::CVPMatchData* matchData,
                               const std::vector<LocalResourceItem>& rewards) {
    if (!matchData || !_rhythmContext) return;
    const Match::CVPGame* game = Match::CVPExtensions::cvpGame(*_rhythmContext);
    if (!game || !game->GameData()) return;
    const Match::CVPGameData& gameData = *game->GameData();
    // The rewards are passed in already granted, so logging reads them without granting anything
    // again.
    const auto record = SongEventDataHelper::GetSongEventData(matchData, &gameData, &rewards);
    if (!record) return;
    const auto& profile = CurrentProfile();
    const std::string dancerId = profile && profile->Progression ? profile->Progression->CurrentDancer : "";
    const int32_t level = profile && profile->Progression ? profile->Progression->Level() : 0;
    const SongEventDataHelper::SongEventData& r = *record;
    GameEventTracking::CoregameActionPhase::LogSongResult(
        dancerId, level, r.Bot1DiffType, r.Bot2DiffType, r.SongId, r.SongTitle, r.SongDifficulty, r.SongOrder,
        r.SongPlayType, r.SongUniqueType, r.Bot1Score, r.Bot2Score, r.UserSongScore, r.MaxSongScore,
        r.SongPerformanceRate, r.PerfectRate, r.GreateRate, r.CoolRate, r.MissRate, r.Combo, r.MatchRanking,
        r.FirstStreak, r.ExpGain, r.CoinGain);
    // Decided by the match's own data, whereas the next condition goes by tutorial progress.
    if (gameData.IsFirstTimeTutorial)
        GameEventTracking::FTUEEvents::LogS1SongResult(r.UserSongScore, r.MaxSongScore, r.SongPerformanceRate,
                                                       r.PerfectRate, r.GreateRate, r.CoolRate, r.MissRate,
                                                       r.Combo, r.ExpGain, r.CoinGain, r.MatchRanking);
    // Holds for matches played between the two topics. It relies on OnGameStop marking
    // GameplayPvPTutorial only after this has run.
    if (IsTutorialTopicDone(TutorialTopic::FirstGameplayTutorial) &&
        !IsTutorialTopicDone(TutorialTopic::GameplayPvPTutorial))
        GameEventTracking::FTUEEvents::LogS2SongResult(
            dancerId, level, r.SongId, r.SongTitle, r.SongDifficulty, r.Bot1DiffType, r.Bot2DiffType,
            r.UserSongScore, r.MaxSongScore, r.PerfectRate, r.GreateRate, r.MissRate, r.Combo, r.MatchRanking,
            r.ExpGain, r.CoinGain);
}

}  // namespace MatchFlow
