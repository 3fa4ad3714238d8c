#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "match/Gameplay/CVP/CV3MatchData.h"
#include "match/Gameplay/CVP/MaxScoreResult.h"
#include "match/Gameplay/CVP/Tile/CVPTileKind.h"
#include "match/Records/MatchPlayerInfo.h"
#include "match/Records/RankData.h"

namespace Match {

class BotScoreManager;
class CVPGameConfig;
class CVPGameData;

// The match against bots: the player's score by tile kind, hit counts per grade, the spacebar perfect streak
// and its multipliers, the long-tile bonus, the sequences between spacebar tiles, the maximum score, the
// participants and the bots' scoring. It builds the live ranking and raises the scoring events.
class CVPMatchData : public CV3MatchData {
public:
    CVPMatchData();
    ~CVPMatchData() override;

    void Init(Rhythm::RhythmContext* gameContext) override;
    void Reset() override;
    void BeginSongRun() override;
    void CalculateScore(Rhythm::TileContext& tileContext) override;
    void AddScore(int32_t score) override;
    void OnTileMissed(Rhythm::TileContext& tile) override;

    // The standings, highest score first; the player leads a tie and bots keep their order.
    std::vector<RankData> GetRankingData();
    void UpdateRanking();
    void CalculateMaxScore();
    void ResetSequence();

    void HandleSpacebarScoring(Rhythm::TileContext& tileContext, int32_t tileScore, int32_t toleranceIndex);
    void TrackPerformanceHit(int32_t toleranceIndex);
    void EmitTileHitSound(int32_t toleranceIndex, int32_t streak);
    int32_t GetStreakMultiplier(int32_t streak) const;
    bool IsInShowTimeState() const;
    bool IsSpecialSpacebar(const Rhythm::TileContext& tileContext) const;
    void LogSongNoteHitIfEnabled(const Rhythm::TileContext& tile, const std::string& noteHitType) const;

    int32_t SpacebarPerfectStreak() const { return _spacebarPerfectStreak; }
    int32_t TotalSpacebarScore() const { return _totalSpacebarScore; }
    int32_t RegularTileScore() const { return _regularTileScore; }
    int32_t LongTileBonusScore() const { return _longTileScore; }
    int32_t CurrentSequenceScore() const { return _currentSequenceScore; }
    int32_t CompletedSequencesCount() const { return _completedSequencesCount; }
    const std::shared_ptr<Match::BotScoreManager>& BotScoreManager() const { return _botScoreManager; }
    const std::shared_ptr<MatchPlayerInfo>& PlayerInfo() const { return _playerInfo; }
    int32_t PerfectHits() const { return _perfectHits; }
    int32_t GreatHits() const { return _greatHits; }
    int32_t CoolHits() const { return _coolHits; }
    int32_t MissHits() const { return _missHits; }
    const std::shared_ptr<MaxScoreResult>& MaxScore() const { return _maxScore; }
    int32_t DimRoundNormalNoteFail() const { return _dimRoundNormalNoteFail; }
    int32_t DimRoundLongNoteFail() const { return _dimRoundLongNoteFail; }
    int32_t DimRoundSwipeNoteFail() const { return _dimRoundSwipeNoteFail; }
    int32_t DimRoundSpaceBarFail() const { return _dimRoundSpaceBarFail; }
    int32_t DimRoundOtherNoteFail() const { return _dimRoundOtherNoteFail; }

private:
    std::shared_ptr<CVPGameConfig> MatchConfig() const;
    // The match's shared data asset among the context's game configurations; none outside a match.
    std::shared_ptr<CVPGameData> GameData() const;
    bool IsFirstTimeTutorial() const;
    static bool IsTutorialDimRound();
    void ClearScoring();
    // The rows of GetRankingData into rows, reusing its storage.
    void FillRankingData(std::vector<RankData>& rows);
    // The player's avatar for the ranking, drawn once per match when the record has none.
    const std::string& PlayerAvatar();
    void HandleTutorialMiss(CVPTileKind kind);

    int32_t _spacebarPerfectStreak = 0;
    int32_t _totalSpacebarScore = 0;
    int32_t _regularTileScore = 0;
    int32_t _longTileScore = 0;
    int32_t _currentSequenceScore = 0;
    int32_t _completedSequencesCount = 0;
    std::shared_ptr<Match::BotScoreManager> _botScoreManager;
    std::shared_ptr<MatchPlayerInfo> _playerInfo;
    bool _wasInShowTime = false;
    int32_t _perfectHits = 0;
    int32_t _greatHits = 0;
    int32_t _coolHits = 0;
    int32_t _missHits = 0;
    std::shared_ptr<MaxScoreResult> _maxScore;
    int32_t _firstNoteHitCount = 0;
    int32_t _dimRoundNoteFailCount = 0;
    int32_t _songRoundNoteFailCount = 0;
    int32_t _dimRoundNormalNoteFail = 0;
    int32_t _dimRoundLongNoteFail = 0;
    int32_t _dimRoundSwipeNoteFail = 0;
    int32_t _dimRoundSpaceBarFail = 0;
    int32_t _dimRoundOtherNoteFail = 0;
    std::optional<std::string> _drawnAvatar;
    // Long tiles whose completion bonus was paid in this run of the song.
    NoteIndexSet _paidLongBonuses;
    // The rows the ranking event is raised with, kept from one raise to the next.
    std::vector<RankData> _rankingRows;
    bool _raisingRanking = false;
};

}  // namespace Match
